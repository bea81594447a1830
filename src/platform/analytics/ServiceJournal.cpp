/*
 * Turns each recorded call into one JSON line at the end of the service's own file. The sending
 * switch and the notice for failed writes are function-local statics shared by all journals, so
 * setting them once affects journals built before or after. Append opens the file afresh for each
 * line, so a journal object holds no open handle.
 */
#include "platform/analytics/ServiceJournal.h"

#include <fstream>

#include "platform/DataFolder.h"

namespace ll {
namespace {
bool& SendingFlag() {
    static bool sending = true;
    return sending;
}
ServiceJournal::Notice& UnwritableNotice() {
    static ServiceJournal::Notice notice;
    return notice;
}
}  // namespace

void ServiceJournal::SetSending(bool sending) { SendingFlag() = sending; }
void ServiceJournal::SetUnwritableNotice(Notice notice) { UnwritableNotice() = std::move(notice); }
bool ServiceJournal::Sending() { return SendingFlag(); }

std::filesystem::path ServiceJournal::Path() const { return DataFolder::Get() / ("analytics-" + service_ + ".jsonl"); }

void ServiceJournal::Append(std::string_view call, nlohmann::ordered_json details) const {
    if (!Sending()) return;
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["call"] = call;
    // A detail named "call" would replace the name set above; the ordered type otherwise keeps
    // "call" first.
    for (auto& [key, value] : details.items()) line[key] = value;

    const std::filesystem::path path = Path();
    // A folder that cannot be made needs no handling here: the open below then fails and is caught
    // by the stream test.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream file(path, std::ios::app);
    file << line.dump() << '\n';
    if (file) return;
    // What the services would have been sent is no reason to stop a game: the line is dropped and
    // the failure told once per journal.
    if (!toldUnwritable_ && UnwritableNotice())
        UnwritableNotice()("Could not write the analytics journal " + path.string() +
                           "; its lines are dropped until the game starts again");
    toldUnwritable_ = true;
}

nlohmann::ordered_json ServiceJournal::ToJson(const EventFields& fields) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const EventField& field : fields) {
        // The type held by the variant picks the JSON type, and a key given twice keeps its later
        // value.
        std::visit([&](const auto& value) { json[field.key] = value; }, field.value);
    }
    return json;
}

}  // namespace ll
