#pragma once
#include "foundation/LocalizationController.h"
#include "platform/DeviceClock.h"
#include "publisher/KitFixture.h"
#include "services/PushNotificationsManager.h"

namespace ll {

// The kit's clean slate plus the studio services': a fixed clock on a Monday
// at 10:00, the game's dictionary, the desktop's reminders in the test's folder.
class ServicesFixture : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Clock::Install(std::make_unique<ManualClock>(Monday()));
        LocalizationController::Load(LocalizationController::ReadDictionary(LocalizationController::DictionaryFiles()));
        PushNotificationsManager::UseService(nullptr);
        PushNotificationsManager::UseDisplay([](const LocalNotification&) { return false; });
    }
    void TearDown() override {
        KitFixture::TearDown();
        PushNotificationsManager::UseService(nullptr);
        PushNotificationsManager::UseDisplay(&ShowDesktopNotification);
    }

    static DateTime Monday() { return DateTime::Make(2026, 12, 21, 10, 0, 0); }
    std::string ScheduleFile() const { return (dataFolder_ / PushNotificationsManager::ScheduleFile).string(); }
};

}  // namespace ll
