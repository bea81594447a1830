#include "services/PushNotificationsCreator.h"

#include "engine/Log.h"
#include "foundation/LocalizationController.h"
#include "platform/DeviceClock.h"
#include "platform/PreferencesStore.h"
#include "platform/RandomSource.h"
#include "services/PushNotificationsManager.h"

namespace ll {
namespace {
const std::vector<std::string> kTwoDaysKeys{"pn_two_days_1", "pn_two_days_2", "pn_two_days_3"};
const std::vector<std::string> kDailyKeys{"pn_daily_1", "pn_daily_2"};
constexpr double kTwoDaysHours = 48.0;
}  // namespace

PushNotificationsCreator::PushNotificationsCreator(IPushNotificationsImpl& impl) : _impl(impl), sessionStart_(Clock::Now()) {}

void PushNotificationsCreator::CreateTwoDaysNotification() {
    _impl.Cancel(_twoDaysNotificationId);
    const DateTime time = Clock::Now().AddHours(kTwoDaysHours);
    _twoDaysNotificationId = Schedule(kTwoDaysKeys, time);
    Log::Info("PN: Two days created (" + time.ToString() + ")");
}

void PushNotificationsCreator::CreateDailyNotification(const DateTime& time) {
    _impl.Cancel(_dailyNotificationId);
    _dailyNotificationId = Schedule(kDailyKeys, time);
    Log::Info("PN: Daily created (" + time.ToString() + ")");
}

// Only the presence of "spawnTime" is ever read back: it tells a later start
// that the channel exists. We keep the current session in both keys: the
// minute of the day it began and its length so far in seconds.
void PushNotificationsCreator::UpdateSessionRecord() {
    const DateTime now = Clock::Now();
    Log::Info("PN: Time updated (" + now.ToString() + ")");
    Prefs::SetInt(PrefsSpawnTime, sessionStart_.Hour() * 60 + sessionStart_.Minute());
    Prefs::SetFloat(PrefsSessionTime, static_cast<float>((now - sessionStart_).TotalSeconds()));
}

std::string PushNotificationsCreator::Schedule(const std::vector<std::string>& keys, const DateTime& time) {
    UpdateSessionRecord();
    if (Prefs::GetInt(PrefsNotificationOn, 1) == 0) return {};
    if (!LocalizationController::Loaded()) LocalizationController::Instance();
    const std::string& key = keys[static_cast<size_t>(Random::Range(0, static_cast<int>(keys.size())))];
    const std::string id = _impl.Create(LocalizationController::GetText(key), time);
    PushNotificationsManager::Log("Notification scheduled: " + time.ToString());
    return id;
}

}  // namespace ll
