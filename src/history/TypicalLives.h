#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ll {

// How the simulator's sensible players fared, for a finished life to stand beside: the median
// money at each age. Worked out by the simulator from the designer data and kept as designer data
// itself, with the seed it played with and the version of the data it played on; when the data
// has changed since, the figures no longer say anything and are left out.
struct TypicalLives {
    struct AtAge {
        int age = 0;
        int64_t money = 0;
    };
    static constexpr int Format = 1;
    static constexpr const char* File = "data/typical_lives.json";

    std::string dataVersion;
    uint64_t seed = 0;
    int lives = 0;
    std::vector<std::string> strategies;
    std::vector<AtAge> medianMoney;

    // A fingerprint of the designer data that decides how a life's money goes: the catalogue, the
    // tuning, the debuffs, the goals and the end of a life, read as JSON, so a file laid out anew
    // keeps it.
    static std::string CurrentDataVersion();
    // The figures of File; nothing (and a logged line naming the file and what is wrong) when the
    // file is missing, damaged, of another format or worked out on other data.
    static TypicalLives Load();
    static TypicalLives FromJson(const nlohmann::json& json);
    nlohmann::ordered_json ToJson() const;
};

}  // namespace ll
