#pragma once
#include <filesystem>
#include <functional>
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

    using Notice = std::function<void(const std::string&)>;

    // Appends {"call": call, ...details}. A journal that cannot be written drops the line; the first
    // time, the unwritable notice is told, naming the file.
    void Append(std::string_view call, nlohmann::ordered_json details = nlohmann::ordered_json::object()) const;
    std::filesystem::path Path() const;

    static nlohmann::ordered_json ToJson(const EventFields& fields);

    // While off (the development mode), nothing is written: nothing would have been sent.
    static void SetSending(bool sending);
    static bool Sending();
    // Where the game's log learns of a journal that cannot be written.
    static void SetUnwritableNotice(Notice notice);

private:
    std::string service_;
    mutable bool toldUnwritable_ = false;
};

}  // namespace ll
