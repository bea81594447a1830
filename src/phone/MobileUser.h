#pragma once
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
    std::string saveKey;
    // Stage marker of the pending event.
    int fromPart = 0;
    // The contact's events in their designer order; they are owned by the scene.
    std::vector<MobileEvent*> MobileEvents;
    // Oldest first. Messages are shared with the records built from the contact.
    std::vector<std::shared_ptr<Message>> Story;

    // Writes the contact's record into the current life.
    void Save() const;
    // Restores the contact from the current life's record. A contact never stored, or whose
    // record cannot be read, keeps its designer state; the latter is logged.
    void LoadFromSave();
};

}  // namespace ll
