#pragma once
#include <optional>
#include <string>

#include "engine/Component.h"
#include "platform/notifications/LocalNotificationService.h"
#include "services/IPushNotificationsImpl.h"

namespace ll {

// Talks to the local notification service in the shape a phone offers it: a
// permission, one channel, scheduled notifications with their icons.
class AndroidPushNotificationsImpl final : public IPushNotificationsImpl {
public:
    // `owner` runs the token request, which nobody waits for.
    AndroidPushNotificationsImpl(LocalNotificationService& service, Component& owner) : service_(service), owner_(owner) {}

    const std::string& DeviceToken() const override { return deviceToken_; }
    Sequence InitAsync(bool isLoad) override;
    std::string Create(const std::string& body, const DateTime& time) override;
    void Clear() override { service_.CancelAll(); }
    void Cancel(const std::string& id) override;

private:
    Sequence RequestDeviceToken();

    LocalNotificationService& service_;
    Component& owner_;
    std::optional<NotificationChannel> channel_;
    std::string deviceToken_;
};

}  // namespace ll
