/*
 * Checks which reminders PushNotificationsManager leaves in the schedule and what it does when one
 * falls due. Tests run the start-up sequence through StartReminders, create daily reminders
 * through the Creator, and read the result from the service's schedule or from the log. That
 * schedule is a file in the test's folder, so a test can prepare or damage it before the start.
 * Start-up itself leaves one two-days reminder, which the expected counts include.
 */
#include "services/PushNotificationsManager.h"

#include "ServicesFixture.h"
#include "engine/Object.h"
#include "services/PushNotificationConfig.h"

namespace ll {
namespace {

class PushNotificationsTest : public ServicesFixture {
protected:
    // Start-up is a sequence spread over frames, so the helper runs frames until it has ended, at
    // most 10 of them. Returning earlier would let a test look at a half-built schedule.
    PushNotificationsManager& StartReminders() {
        auto& manager = Engine::Get().PersistentRoot().AddChild("Reminders").AddComponent<PushNotificationsManager>();
        const int id = manager.StartSequence(manager.InitAsync());
        EXPECT_TRUE(RunFramesUntil([&] { return !manager.IsSequenceRunning(id); }, 10));
        return manager;
    }
    std::vector<LocalNotification> Scheduled() const { return PushNotificationsManager::Service()->Scheduled(); }
    // Each kind of reminder has several wordings, so tests look for the scheduled text among all
    // of them instead of expecting one.
    static std::vector<std::string> Texts(const std::vector<std::string>& keys) {
        std::vector<std::string> texts;
        for (const auto& key : keys) texts.push_back(LocalizationController::GetText(key));
        return texts;
    }
};

TEST_F(PushNotificationsTest, AStartOnMondayAtTenRemindsOnWednesdayAtTenAfterClearingTheOldOnes) {
    {
        // This service is gone before start-up begins, so the old reminder can reach the manager
        // only through the schedule file.
        DesktopNotificationService earlier(ScheduleFile());
        earlier.Send(LocalNotification{0, "c", "old", "old reminder", "", "", false, Monday().AddDays(1)});
    }
    StartReminders();
    const auto scheduled = Scheduled();
    // Stops the test here if the list is empty, because the lines below read its first element.
    ASSERT_EQ(scheduled.size(), 1U);
    // The start-up takes a few frames, and the clock moves with them.
    const TimeSpan late = scheduled[0].fireTime - DateTime::Make(2026, 12, 23, 10, 0, 0);
    EXPECT_GE(late.TotalSeconds(), 0.0);
    EXPECT_LT(late.TotalSeconds(), 1.0);
    const auto texts = Texts({"pn_two_days_1", "pn_two_days_2", "pn_two_days_3"});
    EXPECT_NE(std::find(texts.begin(), texts.end(), scheduled[0].text), texts.end()) << scheduled[0].text;
    EXPECT_FALSE(scheduled[0].text.empty());
    EXPECT_EQ(scheduled[0].title, PushNotificationConfig::GameTitle());
    EXPECT_EQ(scheduled[0].smallIcon, "small_icon");
    EXPECT_EQ(scheduled[0].largeIcon, "large_icon");
    EXPECT_TRUE(scheduled[0].bigTextStyle);
    // The expected text ends at the decimal point, because the fraction of the second depends on
    // how many frames start-up took.
    EXPECT_TRUE(log_.Contains("PN: Two days created (2026-12-23T10:00:00."));
    EXPECT_TRUE(log_.Contains("PN: Notification scheduled: 2026-12-23T10:00:00."));
}

TEST_F(PushNotificationsTest, RepeatedDailyChecksLeaveOneDailyReminder) {
    StartReminders();
    for (int hour : {11, 12, 13})
        PushNotificationsManager::Creator()->CreateDailyNotification(DateTime::Make(2026, 12, 22, hour));
    const auto scheduled = Scheduled();
    ASSERT_EQ(scheduled.size(), 2U);  // the two-days reminder and one daily
    // Only the last of the three calls survives, the one for 13:00. It comes second although it is
    // due a day before the two-days reminder, so the list is not ordered by fire time.
    EXPECT_EQ(scheduled[1].fireTime, DateTime::Make(2026, 12, 22, 13));
    const auto texts = Texts({"pn_daily_1", "pn_daily_2"});
    EXPECT_NE(std::find(texts.begin(), texts.end(), scheduled[1].text), texts.end());
}

TEST_F(PushNotificationsTest, SwitchedOffNothingIsPostedButTheRecordIsKeptAndTheOldDailyCancelled) {
    StartReminders();
    PushNotificationsManager::Creator()->CreateDailyNotification(DateTime::Make(2026, 12, 22, 9));
    // Start-up and the first daily reminder may have written these keys already. With both
    // deleted, finding them again below proves that the call made while switched off wrote them.
    Prefs::DeleteKey("spawnTime");
    Prefs::DeleteKey("sessionTime");
    Prefs::SetInt("IsNotificationOn", 0);
    PushNotificationsManager::Creator()->CreateDailyNotification(DateTime::Make(2026, 12, 22, 10));
    EXPECT_EQ(Scheduled().size(), 1U);  // only the two-days reminder of the start
    EXPECT_TRUE(PushNotificationsManager::Creator()->DailyNotificationId().empty());
    EXPECT_TRUE(Prefs::HasKey("spawnTime"));
    EXPECT_TRUE(Prefs::HasKey("sessionTime"));
}

TEST_F(PushNotificationsTest, TheFirstRunRegistersTheChannelLaterRunsReadItBack) {
    StartReminders();
    const auto registered = PushNotificationsManager::Service()->GetChannel(PushNotificationConfig::ChannelId());
    ASSERT_TRUE(registered.has_value());
    EXPECT_EQ(registered->name, PushNotificationConfig::ChannelName());
    EXPECT_EQ(registered->importance, 3);
    ASSERT_TRUE(Prefs::HasKey("spawnTime"));

    // The next start finds "spawnTime" and reads the channel as the platform keeps it.
    Engine::Reset();
    {
        // Plays the part of the platform between two runs by changing the channel in the schedule
        // file. If the next start registered the channel again, the player's name for it would be
        // lost.
        DesktopNotificationService platform(ScheduleFile());
        platform.RegisterChannel({PushNotificationConfig::ChannelId(), "Renamed by the player", "", 2});
    }
    // Drops the service of the first start, so that the second one has to read the file changed
    // above.
    PushNotificationsManager::UseService(nullptr);
    StartReminders();
    const auto channel = PushNotificationsManager::Service()->GetChannel(PushNotificationConfig::ChannelId());
    ASSERT_TRUE(channel.has_value());
    EXPECT_EQ(channel->name, "Renamed by the player");
}

TEST_F(PushNotificationsTest, ADueReminderIsShownOrLoggedWhenNoDesktopServiceRuns) {
    StartReminders();
    PushNotificationsManager::Creator()->CreateDailyNotification(Monday().AddSeconds(2));
    // The condition is never true, so all 200 frames run and the clock passes the due time. The
    // fixture's display function returns false, which leads to the log line instead of a shown
    // notification.
    RunFramesUntil([] { return false; }, 200);  // a little over three seconds of frames
    EXPECT_TRUE(log_.Contains("PN: Notification due (no desktop notification service): "));
    EXPECT_EQ(Scheduled().size(), 1U);

    std::vector<std::string> shown;
    PushNotificationsManager::UseDisplay([&](const LocalNotification& n) {
        shown.push_back(n.text);
        return true;
    });
    // The clock has moved past the first due time by now, so the new one is counted from
    // Clock::Now and not from Monday.
    PushNotificationsManager::Creator()->CreateDailyNotification(Clock::Now().AddSeconds(1));
    RunFramesUntil([] { return false; }, 200);
    EXPECT_EQ(shown.size(), 1U);
    EXPECT_TRUE(log_.Contains("PN: Notification shown: "));
}

TEST_F(PushNotificationsTest, ADamagedScheduleIsSetAsideWithAWarning) {
    // The temporary stream closes at the end of this statement, so the broken text is on disk
    // before start-up reads it. The start then goes on with a new schedule, and the damaged file
    // is kept under another name.
    std::ofstream(ScheduleFile()) << "{ broken";
    StartReminders();
    EXPECT_TRUE(log_.Contains("the notification schedule is damaged"));
    EXPECT_TRUE(std::filesystem::exists(ScheduleFile() + ".damaged"));
    EXPECT_EQ(Scheduled().size(), 1U);
}

}  // namespace
}  // namespace ll
