#pragma once
#include <string>

#include "engine/Event.h"
#include "engine/Sequence.h"
#include "platform/DateTime.h"

namespace ll {

// The platform side of the reminders.
class IPushNotificationsImpl {
public:
    virtual ~IPushNotificationsImpl() = default;
    Event<const std::string&> OnDeviceTokenRetrieved;
    virtual const std::string& DeviceToken() const = 0;
    virtual Sequence InitAsync(bool isLoad) = 0;
    // Schedules a reminder; answers its identifier as decimal text.
    virtual std::string Create(const std::string& body, const DateTime& time) = 0;
    virtual void Clear() = 0;
    // An empty identifier does nothing.
    virtual void Cancel(const std::string& id) = 0;
};

}  // namespace ll
