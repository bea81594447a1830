#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/Date.h"
#include "foundation/SaveDataJson.h"
#include "phone/Message.h"

namespace ll {

class MobileUser;

// The stored state of one phone contact: its conversation and, per event in the contact's
// order, when it last happened, whether it is active and whether it has happened.
struct MobileUserSave {
    std::vector<std::shared_ptr<Message>> Story;
    std::vector<Date> lastEventDates;
    std::vector<bool> isEventActive;
    std::vector<bool> wasEventHappeneds;
    int fromPart = 0;

    MobileUserSave() = default;
    // The record of a contact. Its messages are shared with the contact, not copied.
    explicit MobileUserSave(const MobileUser& mobileUser);

    // Puts the record's state into the contact. The events are matched by position: events beyond
    // a shorter stored list keep their designer state, stored entries beyond the contact's events are
    // ignored. Dates that form no date are logged under recordName and leave their value unchanged.
    void RestoreInto(MobileUser& mobileUser, const std::string& recordName) const;

    static MobileUserSave FromJson(const RecordJson& json);
    RecordJson ToJson() const;
};

}  // namespace ll
