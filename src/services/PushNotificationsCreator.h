#pragma once
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "services/IPushNotificationsImpl.h"

namespace ll {

// Decides what to schedule: one reminder two days after every start and one
// for the moment the next daily reward is ready, each replacing its previous one.
class PushNotificationsCreator {
public:
    static constexpr const char* PrefsSpawnTime = "spawnTime";
    static constexpr const char* PrefsSessionTime = "sessionTime";
    static constexpr const char* PrefsNotificationOn = "IsNotificationOn";
    static constexpr int EndSessionTime = 30;

    explicit PushNotificationsCreator(IPushNotificationsImpl& impl);

    void CreateTwoDaysNotification();
    void CreateDailyNotification(const DateTime& time);

    const std::string& DailyNotificationId() const { return _dailyNotificationId; }
    const std::string& TwoDaysNotificationId() const { return _twoDaysNotificationId; }

private:
    // Answers the identifier, or empty when notifications are switched off.
    std::string Schedule(const std::vector<std::string>& keys, const DateTime& time);
    void UpdateSessionRecord();

    IPushNotificationsImpl& _impl;
    std::string _dailyNotificationId;
    std::string _twoDaysNotificationId;
    DateTime sessionStart_;
};

}  // namespace ll
