#include "phone/MobileUser.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/StringFormat.h"
#include "foundation/SaveManager.h"
#include "phone/MobileUserSave.h"

namespace ll {

void MobileUser::AddMessage(std::shared_ptr<Message> message) {
    Story.push_back(std::move(message));
    if (Story.size() > StoryLimit) Story.erase(Story.begin(), Story.end() - static_cast<std::ptrdiff_t>(StoryLimit));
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
        changed = changed || !message->isRead;
        message->isRead = true;
    }
    return changed;
}

MobileEvent* MobileUser::FirstActiveEvent() const {
    const auto found = std::find_if(MobileEvents.begin(), MobileEvents.end(), [](const MobileEvent* event) { return event->isActive; });
    return found != MobileEvents.end() ? *found : nullptr;
}

void MobileUser::Save() const { SaveManager::SaveMobileUser(saveKey, record::Text(MobileUserSave(*this).ToJson())); }

void MobileUser::LoadFromSave() {
    const std::string text = SaveManager::LoadMobileUser(saveKey, "");
    if (text.empty()) return;
    const std::string recordName = SaveManager::KEY_MobileUser + saveKey;
    std::string error;
    const auto record = record::Parse<MobileUserSave>(text, error);
    if (!record) {
        Log::Warning(
            Format("Stored contact \"{0}\" not read, the contact keeps its designer state: {1}", recordName, error));
        return;
    }
    record->RestoreInto(*this, recordName);
}

}  // namespace ll
