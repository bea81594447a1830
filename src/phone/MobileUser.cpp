/*
 * Keeps a contact's chat within its window and moves the surplus to an archive record. AddMessage
 * takes the oldest lines out of Story into toArchive_, Save appends them to the archive and then
 * writes the contact's record, and LoadFromSave treats an overlong stored chat the same way. An
 * archive that cannot be read gives the lines back to Story and stops AddMessage from trimming it
 * again.
 */
#include "phone/MobileUser.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/StringFormat.h"
#include "foundation/SaveManager.h"
#include "phone/MobileUserSave.h"

namespace ll {

void MobileUser::AddMessage(std::shared_ptr<Message> message) {
    Story.push_back(std::move(message));
    // The 61st line triggers the move: 30 lines go to toArchive_ and 31 stay.
    if (Story.size() <= StoryLimit || archiveUnreadable_) return;
    const auto batch = Story.begin() + static_cast<std::ptrdiff_t>(ArchiveBatch);
    // Added at the end, because several batches can gather before one Save and the archive must
    // stay oldest first.
    toArchive_.insert(toArchive_.end(), Story.begin(), batch);
    Story.erase(Story.begin(), batch);
}

const Message* MobileUser::PreviewMessage() const {
    if (Story.empty()) return nullptr;
    const Message& last = *Story.back();
    if (last.who == Message::ServiceLine && last.textKey.empty() && Story.size() > 1) return Story[Story.size() - 2].get();
    return &last;
}

int MobileUser::UnreadCount() const {
    return static_cast<int>(std::count_if(Story.begin(), Story.end(), [](const std::shared_ptr<Message>& message) {
        return message->who != Message::ServiceLine && !message->isRead;
    }));
}

bool MobileUser::MarkAllRead() {
    bool changed = false;
    for (const auto& message : Story) {
        // Looks at the flag before setting it. Service lines count as a change here, though
        // UnreadCount leaves them out.
        changed = changed || !message->isRead;
        message->isRead = true;
    }
    return changed;
}

MobileEvent* MobileUser::FirstActiveEvent() const {
    const auto found =
        std::find_if(MobileEvents.begin(), MobileEvents.end(), [](const MobileEvent* event) { return event->isActive; });
    return found != MobileEvents.end() ? *found : nullptr;
}

void MobileUser::Save() {
    // The archive first: a game closed in between finds the batch twice rather than nowhere.
    ArchivePending();
    // Built after ArchivePending, which may have put lines back into Story; a record built earlier
    // would lack them.
    SaveManager::SaveMobileUser(saveKey, record::Text(MobileUserSave(*this).ToJson()));
}

void MobileUser::ArchivePending() {
    if (toArchive_.empty()) return;
    const std::string key = saveKey + ArchiveSuffix;
    const std::string stored = SaveManager::LoadMobileUser(key, "");
    RecordJson archive = RecordJson::object();
    archive["Story"] = RecordJson::array();
    if (!stored.empty()) {
        std::string error;
        auto read = record::ParseObject(stored, error);
        if (read && (!read->contains("Story") || !(*read)["Story"].is_array())) error = "it holds no list \"Story\"";
        if (!error.empty()) {
            Log::Warning(
                Format("Stored archive \"{0}\" cannot be added to, it is kept as it is and the chat keeps its older lines: {1}",
                       SaveManager::KEY_MobileUser + key, error));
            // The pending lines are older than those left in Story, so they return to its front.
            Story.insert(Story.begin(), toArchive_.begin(), toArchive_.end());
            toArchive_.clear();
            archiveUnreadable_ = true;
            return;
        }
        archive = std::move(*read);
    }
    for (const auto& message : toArchive_) archive["Story"].push_back(message->ToJson());
    SaveManager::SaveMobileUser(key, record::Text(archive));
    // Emptied once written, or the next Save would append the same lines again.
    toArchive_.clear();
}

void MobileUser::LoadFromSave() {
    const std::string text = SaveManager::LoadMobileUser(saveKey, "");
    if (text.empty()) return;
    const std::string recordName = SaveManager::KEY_MobileUser + saveKey;
    std::string error;
    const auto record = record::Parse<MobileUserSave>(text, error);
    if (!record) {
        Log::Warning(Format("Stored contact \"{0}\" not read, the contact keeps its designer state: {1}", recordName, error));
        return;
    }
    record->RestoreInto(*this, recordName);
    // A chat stored longer than the window (by an older game, or by hand) keeps only its newest lines
    // in memory; the rest go to the archive now, as new lines would have sent them.
    if (Story.size() > StoryLimit) {
        // With 75 stored lines, the oldest 15 go to the archive and 60 stay.
        const auto kept = Story.end() - static_cast<std::ptrdiff_t>(StoryLimit);
        toArchive_.assign(Story.begin(), kept);
        Story.erase(Story.begin(), kept);
        Save();
    }
}

}  // namespace ll
