/*
 * Starts the reminders and, about once a second, takes the due ones from the service to show them.
 * InitAsync builds a chain in which the creator refers to the platform side and that refers to the
 * service, so the creator has to go before either of the others. The service and creator are
 * static, while the platform side belongs to this component.
 */
#include "services/PushNotificationsManager.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/DataFolder.h"
#include "platform/DeviceClock.h"
#include "platform/PreferencesStore.h"

namespace ll {
namespace {
constexpr float kDueCheckSeconds = 1.0F;
}

void PushNotificationsManager::Log(std::string_view message) { ll::Log::Info("PN: " + std::string(message)); }

void PushNotificationsManager::UseService(std::unique_ptr<LocalNotificationService> service) {
    // The old creator would still reach the service being replaced.
    creator_.reset();
    service_ = std::move(service);
    serviceGiven_ = service_ != nullptr;
}

void PushNotificationsManager::UseDisplay(NotificationDisplay display) { display_ = std::move(display); }

Sequence PushNotificationsManager::InitAsync() {
    Log("Initialization started");
    if (!service_) {
        auto desktop = std::make_unique<DesktopNotificationService>((DataFolder::Get() / ScheduleFile).string());
        if (desktop->LoadProblem()) ll::Log::Warning(*desktop->LoadProblem());
        service_ = std::move(desktop);
    }
    _impl = std::make_unique<AndroidPushNotificationsImpl>(*service_, *this);
    tokenListening_ = _impl->OnDeviceTokenRetrieved.Join([this](const std::string&) {
        Log("Implementation token retrieved");
        tokenListening_.Reset();  // once is enough
    });
    creator_ = std::make_unique<PushNotificationsCreator>(*_impl);
    // Read before the creator writes this key further down. A stored minute of the day is 0 to
    // 1439, so -1 stands for no recorded session and midnight still counts as one.
    const bool isLoad = Prefs::GetInt(PushNotificationsCreator::PrefsSpawnTime, -1) != -1;
    co_await _impl->InitAsync(isLoad);
    // Has to precede the new reminder, which it would otherwise cancel.
    _impl->Clear();
    Log("Implementation initialized");
    creator_->CreateTwoDaysNotification();
    Log("Initialized");
}

void PushNotificationsManager::Update() {
    if (!service_ || !_impl) return;
    sinceDueCheck_ += Time::unscaledDeltaTime;
    if (sinceDueCheck_ < kDueCheckSeconds) return;
    // The excess is dropped: 0.9 + 0.3 seconds starts again from 0, not from 0.2.
    sinceDueCheck_ = 0.0F;
    for (const LocalNotification& due : service_->TakeDue(Clock::Now())) {
        if (display_ && display_(due)) {
            Log("Notification shown: " + due.text);
        } else {
            Log("Notification due (no desktop notification service): " + due.text);
        }
    }
}

void PushNotificationsManager::OnDestroy() {
    // The creator schedules through our platform side; it goes with it.
    creator_.reset();
    tokenListening_.Reset();
    // The desktop's schedule belongs to this run's data folder.
    if (!serviceGiven_) service_.reset();
}

}  // namespace ll
