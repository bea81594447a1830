#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "phone/Message.h"
#include "phone/MobileEvent.h"

namespace ll {

// One phone contact: its conversation and its events, stored with the current life under
// "Mobile user " + saveKey.
class MobileUser {
public:
    // The chat keeps its newest lines; a long life would otherwise grow every stored record
    // (and every write of it) without end.
    static constexpr size_t StoryLimit = 240;

    std::string saveKey;
    std::string nameKey;  // "Darling" and "Mother" take their pictures from the character
    std::string Ava;      // the avatar picture; empty shows the default one
    // Stage marker of the pending event.
    int fromPart = 0;
    // The contact's events in their designer order; they are owned by the cast.
    std::vector<MobileEvent*> MobileEvents;
    // Oldest first. Messages are shared with the records built from the contact.
    std::vector<std::shared_ptr<Message>> Story;
    // The question waiting for an answer, or none.
    MobileEvent* currentMobileEvent = nullptr;
    // Between the player's answer and the contact's reply.
    bool isWaitingAnswer = false;

    // Appends a line, dropping the oldest beyond StoryLimit.
    void AddMessage(std::shared_ptr<Message> message);
    const Message* LastMessage() const { return Story.empty() ? nullptr : Story.back().get(); }
    // The line a contact list previews: the last one, or the one before an empty service line.
    const Message* PreviewMessage() const;
    // Lines of the contact and of the player not read yet.
    int UnreadCount() const;
    bool IsLastUnread() const { return !Story.empty() && !Story.back()->isRead; }
    // Returns whether any line changed.
    bool MarkAllRead();
    // The first event whose question is pending, or none.
    MobileEvent* FirstActiveEvent() const;

    // Writes the contact's record into the current life.
    void Save() const;
    // Restores the contact from the current life's record. A contact never stored, or whose
    // record cannot be read, keeps its designer state; the latter is logged.
    void LoadFromSave();
};

}  // namespace ll
