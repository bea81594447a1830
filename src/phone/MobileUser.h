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
    // The chat keeps its newest lines in memory and in its record; older ones move, a batch at a
    // time, to the contact's archive ("Mobile user " + saveKey + ArchiveSuffix), which keeps them
    // all but is only ever appended to. So a long life neither fills memory nor makes every write
    // of the record longer.
    static constexpr size_t StoryLimit = 60;
    static constexpr size_t ArchiveBatch = 30;
    static constexpr const char* ArchiveSuffix = " archive";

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

    // Appends a line; beyond StoryLimit the oldest batch waits for the next Save to be archived.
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

    // Writes the lines due for the archive, then the contact's record, into the current life.
    void Save();
    // Restores the contact from the current life's record. A contact never stored, or whose
    // record cannot be read, keeps its designer state; the latter is logged. Lines past StoryLimit
    // go to the archive at once.
    void LoadFromSave();

private:
    void ArchivePending();

    std::vector<std::shared_ptr<Message>> toArchive_;
    // A damaged archive is never overwritten: its contact then keeps every line in the chat.
    bool archiveUnreadable_ = false;
};

}  // namespace ll
