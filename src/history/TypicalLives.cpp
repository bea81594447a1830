/*
 * Reads and writes a table of median money by age, tied to the designer data it was worked out on.
 * Load parses the file, then compares its stored data version with a fingerprint of the present
 * data files. A mismatch or an exception is logged and gives a default TypicalLives, so a stale
 * table is not handed on.
 */
#include "history/TypicalLives.h"

#include <cstdio>
#include <exception>

#include "engine/Log.h"
#include "engine/data/DesignerData.h"
#include "platform/DataFolder.h"

namespace ll {
namespace {

// The hash runs through the files in this order, so adding, renaming or moving an entry changes
// the version and makes Load drop a table saved before.
constexpr const char* MoneyDecidingFiles[] = {
    "data/catalogue/items.json",
    "data/catalogue/works.json",
    "data/catalogue/studies.json",
    "data/catalogue/quicks.json",
    "data/tuning.json",
    "data/debuffs.json",
    "data/goals.json",
    "data/lifeend.json",
};

// FNV-1a: small, and the same on every machine.
uint64_t Fingerprint(uint64_t hash, const std::string& text) {
    for (const char c : text) {
        // Plain char may be signed; without the cast a byte of 0x80 or above would flip the upper
        // bits too, and the result would differ between platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3ULL;
    }
    return hash;
}

}  // namespace

std::string TypicalLives::CurrentDataVersion() {
    uint64_t hash = 0xCBF29CE484222325ULL;
    for (const char* file : MoneyDecidingFiles) {
        hash = Fingerprint(hash, std::string(file) + '\n');
        // Hashing the parsed and dumped JSON leaves indentation and line breaks out of the
        // version, while a changed value alters it.
        hash = Fingerprint(hash, DataRecord::ParseFile(AssetsFolder::Get() / file).dump());
    }
    // Sixteen hex digits, padded with zeros, and the terminator.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

TypicalLives TypicalLives::FromJson(const nlohmann::json& json) {
    const DataRecord record(json, File, "typical_lives");
    TypicalLives typical;
    if (record.Int("format") != Format) record.Fail("format", "is not " + std::to_string(Format));
    typical.dataVersion = record.String("dataVersion");
    typical.seed = static_cast<uint64_t>(record.Long("seed"));
    typical.lives = record.Int("lives");
    typical.strategies = record.Strings("strategies");
    // Has comes first so that a missing list is reported through the record, not as an error from
    // at().
    if (!record.Has("medianMoney") || !json.at("medianMoney").is_array()) record.Fail("medianMoney", "is not a list");
    // Ages must rise strictly, starting from 0 or more: 18 then 19 passes, 19 twice fails.
    int lastAge = -1;
    for (const nlohmann::json& pair : json.at("medianMoney")) {
        // The size is tested before the elements are indexed. A number written as 18.0 is refused,
        // as it is not an integer in JSON terms.
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer() || !pair[1].is_number_integer()) {
            record.Fail("medianMoney", "holds " + pair.dump() + " where [age, money] is expected");
        }
        const AtAge at{pair[0].get<int>(), pair[1].get<int64_t>()};
        if (at.age <= lastAge) record.Fail("medianMoney", "has age " + std::to_string(at.age) + " out of order");
        lastAge = at.age;
        typical.medianMoney.push_back(at);
    }
    return typical;
}

nlohmann::ordered_json TypicalLives::ToJson() const {
    nlohmann::ordered_json money = nlohmann::ordered_json::array();
    // Two numbers in braces become a JSON array, the [age, money] shape that FromJson expects.
    for (const AtAge& at : medianMoney) money.push_back({at.age, at.money});
    return nlohmann::ordered_json{{"format", Format}, {"dataVersion", dataVersion}, {"seed", seed},
                                  {"lives", lives},   {"strategies", strategies},   {"medianMoney", money}};
}

TypicalLives TypicalLives::Load() {
    try {
        TypicalLives typical = FromJson(DataRecord::ParseFile(AssetsFolder::Get() / File));
        const std::string current = CurrentDataVersion();
        if (typical.dataVersion == current) return typical;
        Log::Warning(std::string(File) + ": worked out on designer data " + typical.dataVersion + ", the data is now " + current +
                     "; the typical lives are left out until the simulator works them out again");
    } catch (const std::exception& error) {
        Log::Warning(std::string("The typical lives are left out: ") + error.what());
    }
    return {};
}

}  // namespace ll
