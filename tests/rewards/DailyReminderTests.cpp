/*
 * Checks that the scheduled daily notification always agrees with the reward countdown. The
 * fixture points the notification service at a scratch JSON file, starts the manager and lets its
 * start-up sequence finish before a test body runs. The test then compares the fire time found in
 * the service with the controller's next date, before and after a reward is collected.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "catalogue/CatalogueFixture.h"
#include "rewards/DailyController.h"
#include "services/PushNotificationsManager.h"

namespace ll::testing {
namespace {

// The reminders layer running as the start-up leaves it, with a schedule of its own.
class DailyReminderTest : public CatalogueTest {
protected:
    // The service must be in place before the manager starts, and the file from an earlier run is
    // removed first so no old schedule is read. The process id keeps parallel runs apart.
    void PrepareLife() override {
        schedule_ = std::filesystem::temp_directory_path() / ("ll-daily-" + std::to_string(::getpid()) + ".json");
        std::filesystem::remove(schedule_);
        PushNotificationsManager::UseService(std::make_unique<DesktopNotificationService>(schedule_.string()));
        auto& manager = Engine::Get().PersistentRoot().AddChild("Reminders").AddComponent<PushNotificationsManager>();
        const int id = manager.StartSequence(manager.InitAsync());
        // Ends as soon as the start-up sequence does; the cap of ten frames keeps a stuck one from
        // hanging the run.
        for (int frame = 0; frame < 10 && manager.IsSequenceRunning(id); ++frame) Frame();
    }
    // The base fixture is taken down first, while the service it may still use exists; only then
    // is the service dropped and its file deleted.
    void TearDown() override {
        CatalogueTest::TearDown();
        PushNotificationsManager::UseService(nullptr);
        std::filesystem::remove(schedule_);
    }
    // When the daily reminder is due; none when there is none.
    static std::optional<DateTime> DailyReminder() {
        // The id is kept as text but scheduled entries carry a number, hence the conversion in the
        // loop.
        const std::string& id = PushNotificationsManager::Creator()->DailyNotificationId();
        for (const LocalNotification& scheduled : PushNotificationsManager::Service()->Scheduled()) {
            if (std::to_string(scheduled.id) == id) return scheduled.fireTime;
        }
        return std::nullopt;
    }
    std::filesystem::path schedule_;
};

TEST_F(DailyReminderTest, TheReminderFallsWhenTheNextRewardIsReady) {
    ASSERT_NE(PushNotificationsManager::Creator(), nullptr);
    ASSERT_TRUE(DailyReminder().has_value());
    EXPECT_EQ(*DailyReminder(), DailyController::NextDateTime());
    // One second past the due time, because a reward is not ready at the exact moment.
    deviceClock->Set(DailyController::NextDateTime().AddSeconds(1));
    ASSERT_TRUE(DailyController::Instance().Get());
    ASSERT_TRUE(DailyReminder().has_value());
    EXPECT_EQ(*DailyReminder(), DailyController::NextDateTime());
}

}  // namespace
}  // namespace ll::testing
