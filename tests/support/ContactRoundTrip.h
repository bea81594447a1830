#pragma once
#include <string>
#include <vector>

#include "foundation/SaveManager.h"
#include "phone/MobileUser.h"

namespace ll {

// Stores `text` as the record of a contact with two events in the current slot, loads the contact from it
// and saves it back: the whole path a stored contact takes.
inline void RoundTripContact(const std::string& text) {
    SaveManager::SaveMobileUser("Mike", text);
    std::vector<MobileEvent> events(2);
    MobileUser user;
    user.saveKey = "Mike";
    for (MobileEvent& event : events) user.MobileEvents.push_back(&event);
    user.LoadFromSave();
    user.Save();
}

}  // namespace ll
