#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "phone/MobileEvent.h"
#include "phone/MobileUser.h"

namespace ll {

class DataRecord;

// The phone's contacts and their events, read from the designer data. The cast owns every
// contact and event; the controller and the screens hold pointers into it.
class MobileCast {
public:
    // Whether the dictionary holds a text for a key.
    using TextCheck = std::function<bool(const std::string& key)>;

    std::vector<std::unique_ptr<MobileUser>> Users;

    // Reads the "Users" list. A key without text, a result without a reply, a question without
    // both answers or an unknown event type stops the load with one line naming the file, the
    // contact and the field. An event with neither question nor result is kept: the phone
    // switches it off when it comes up.
    static MobileCast Load(const DataRecord& data, const TextCheck& hasText);

    MobileUser* Find(const std::string& saveKey) const;
    std::vector<MobileEvent*> AllEvents() const;

private:
    std::vector<std::unique_ptr<MobileEvent>> events_;
};

}  // namespace ll
