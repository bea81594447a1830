/*
 * Writes each analytics call as one line at the end of the service's own file. The file is opened
 * and closed for every line, so a finished line is handed to the system before Append returns. One
 * process-wide flag, shared by every journal, turns all of them on or off.
 */
#include "platform/analytics/ServiceJournal.h"

#include <fstream>
#include <stdexcept>

#include "platform/DataFolder.h"

namespace ll {
namespace {
bool& SendingFlag() {
    static bool sending = true;
    return sending;
}
}  // namespace

void ServiceJournal::SetSending(bool sending) { SendingFlag() = sending; }
bool ServiceJournal::Sending() { return SendingFlag(); }

std::filesystem::path ServiceJournal::Path() const { return DataFolder::Get() / ("analytics-" + service_ + ".jsonl"); }

void ServiceJournal::Append(std::string_view call, nlohmann::ordered_json details) const {
    if (!Sending()) return;
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["call"] = call;
    // Copied in after "call", so a detail that is also named "call" would replace it.
    for (auto& [key, value] : details.items()) line[key] = value;

    const std::filesystem::path path = Path();
    // A folder that cannot be made is reported by the stream check below, which names the file.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream file(path, std::ios::app);
    file << line.dump() << '\n';
    if (!file) throw std::runtime_error("Could not write the analytics journal " + path.string());
}

nlohmann::ordered_json ServiceJournal::ToJson(const EventFields& fields) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const EventField& field : fields) {
        std::visit([&](const auto& value) { json[field.key] = value; }, field.value);
    }
    return json;
}

}  // namespace ll
