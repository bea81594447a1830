#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/analytics/EventField.h"

namespace ll {

// What an analytics service would have been sent, one JSON object a line, in
// analytics-<service>.jsonl under the data folder, so a designer can read it.
// Only calls and their public parameters are written: never a key or token.
class ServiceJournal {
public:
    explicit ServiceJournal(std::string service) : service_(std::move(service)) {}

    // Appends {"call": call, ...details}. Throws std::runtime_error naming the file when it cannot be written.
    void Append(std::string_view call, nlohmann::ordered_json details = nlohmann::ordered_json::object()) const;
    std::filesystem::path Path() const;

    static nlohmann::ordered_json ToJson(const EventFields& fields);

    // While off (the development mode), nothing is written: nothing would have been sent.
    static void SetSending(bool sending);
    static bool Sending();

private:
    std::string service_;
};

}  // namespace ll
