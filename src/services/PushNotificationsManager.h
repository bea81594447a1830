#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "platform/notifications/LocalNotificationService.h"
#include "services/AndroidPushNotificationsImpl.h"
#include "services/PushNotificationsCreator.h"

namespace ll {

// Starts the reminders layer and shows the reminders that fall due while the game runs.
class PushNotificationsManager : public Component {
public:
    static constexpr const char* ScheduleFile = "notifications.json";

    Sequence InitAsync();
    // Set by InitAsync; none before.
    static PushNotificationsCreator* Creator() { return creator_.get(); }
    // Writes "PN: " followed by the message to the log.
    static void Log(std::string_view message);

    // The notification service to use instead of the desktop's, for tests.
    static void UseService(std::unique_ptr<LocalNotificationService> service);
    static void UseDisplay(NotificationDisplay display);
    static LocalNotificationService* Service() { return service_.get(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static inline std::unique_ptr<LocalNotificationService> service_;
    static inline bool serviceGiven_ = false;  // by a test: it outlives the manager
    static inline std::unique_ptr<PushNotificationsCreator> creator_;
    static inline NotificationDisplay display_ = &ShowDesktopNotification;
    std::unique_ptr<AndroidPushNotificationsImpl> _impl;
    Subscription tokenListening_;
    float sinceDueCheck_ = 0.0F;
};

}  // namespace ll
