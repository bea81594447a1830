/*
 * Carries out reminder scheduling on the local notification service. InitAsync asks for
 * permission, settles the channel, empties the old schedule and starts the token request; it
 * belongs before Create, so that the channel is there to post on. Create hands out the service's
 * number as text, and Cancel turns that text back into the number.
 */
#include "services/AndroidPushNotificationsImpl.h"

#include <charconv>

#include "services/CloudMessaging.h"
#include "services/PushNotificationConfig.h"

namespace ll {

Sequence AndroidPushNotificationsImpl::InitAsync(bool isLoad) {
    service_.RequestPermission();
    // The answer itself does not matter: a refused permission still lets the platform decide.
    co_await Until([this] { return service_.Permission() != NotificationPermission::Pending; });
    if (isLoad) {
        channel_ = service_.GetChannel(PushNotificationConfig::ChannelId());
    } else {
        NotificationChannel channel{PushNotificationConfig::ChannelId(), PushNotificationConfig::ChannelName(),
                                    PushNotificationConfig::ChannelDescription(),
                                    static_cast<int>(PushNotificationConfig::ChannelImportance())};
        service_.RegisterChannel(channel);
        channel_ = channel;
    }
    // Reminders left by an earlier run go first, since their identifiers were kept only in memory.
    service_.CancelAll();
    // Runs beside this sequence, so a slow token answer does not hold up the reminders.
    owner_.StartSequence(RequestDeviceToken());
}

Sequence AndroidPushNotificationsImpl::RequestDeviceToken() {
    std::string token;
    co_await CloudMessaging::GetDeviceTokenAsync(token);
    deviceToken_ = token;
    OnDeviceTokenRetrieved.Raise(deviceToken_);
}

std::string AndroidPushNotificationsImpl::Create(const std::string& body, const DateTime& time) {
    LocalNotification notification;
    notification.channelId = PushNotificationConfig::ChannelId();
    notification.title = PushNotificationConfig::GameTitle();
    notification.text = body;
    notification.smallIcon = "small_icon";
    notification.largeIcon = "large_icon";
    notification.bigTextStyle = true;
    notification.fireTime = time;
    return std::to_string(service_.Send(notification));
}

void AndroidPushNotificationsImpl::Cancel(const std::string& id) {
    if (id.empty()) return;
    int number = 0;
    // The whole text must be a number that fits an int: "12" cancels 12, while "12x" stops early
    // and is ignored.
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
    if (error != std::errc() || end != id.data() + id.size()) return;  // not one of ours
    service_.Cancel(number);
}

}  // namespace ll
