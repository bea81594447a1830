#pragma once
#include "platform/DateTime.h"

namespace ll {

// One chat event of a contact: the part of its state that is stored with the life.
struct MobileEvent {
    // Game date the event last happened; the earliest date until then.
    DateTime lastEventDate;
    // A question of the event waits for the player's answer.
    bool isActive = false;
    bool wasHappened = false;
};

}  // namespace ll
