/*
 * Tests the daily reward by moving a device clock by hand and reloading the game scene, so days
 * pass without waiting. Collecting pays, advances the day number and sets the next ready time one
 * day ahead of the current clock. Reopen makes the controller read the store again, which is how
 * stored days and times outside their range are put to the test. The countdown test at the end
 * only formats spans and needs no fixture.
 */
#include <gtest/gtest.h>

#include <limits>

#include "catalogue/CatalogueFixture.h"
#include "foundation/SaveManager.h"
#include "rewards/DailyController.h"

namespace ll::testing {
namespace {

// Seconds in 24 hours; DailyController::Day(), by contrast, is the number of the current reward
// day.
constexpr double Day = 86400.0;

class DailyTest : public CatalogueTest {
protected:
    static DailyController& Daily() { return DailyController::Instance(); }
    // Relative to the clock's present time, so repeated calls add up; a negative value turns the
    // clock back.
    void MoveClock(double seconds) { deviceClock->Set(deviceClock->Now().AddSeconds(seconds)); }
    // The game closed and opened again: the controller reads the store anew.
    void Reopen() {
        Engine::Get().LoadScene("Game");
        Frames(1);
    }
};

TEST_F(DailyTest, FreshLifeWaitsOneFullDayAndReadyMeansStrictlyLater) {
    const DateTime start = deviceClock->Now();
    EXPECT_EQ(DailyController::Day(), 1);
    EXPECT_NEAR((DailyController::NextDateTime() - start).TotalSeconds(), Day, 0.1);
    // At the exact ready time the reward is still refused; one millisecond later it is ready. This
    // is why other tests move the clock by Day + 1.
    deviceClock->Set(DailyController::NextDateTime());
    EXPECT_FALSE(DailyController::IsReady());
    EXPECT_FALSE(Daily().Get());
    deviceClock->Set(DailyController::NextDateTime().AddMilliseconds(1));
    EXPECT_TRUE(DailyController::IsReady());
}

TEST_F(DailyTest, CollectedAtTenIsReadyAgainOnlyAfterTenNextDay) {
    deviceClock->Set(DailyController::NextDateTime().AddSeconds(1));
    const DateTime collectedAt = deviceClock->Now();
    ASSERT_TRUE(Daily().Get());
    EXPECT_EQ(DailyController::Day(), 2);
    // The wait runs from the moment of collecting, not from the earlier ready time. Collected one
    // second late, the reward is still not ready a full day after that and becomes ready a second
    // later.
    deviceClock->Set(collectedAt.AddSeconds(Day));
    EXPECT_FALSE(DailyController::IsReady());
    MoveClock(1);
    EXPECT_TRUE(DailyController::IsReady());
}

TEST_F(DailyTest, ACollectionAnnouncesTheNextDayOnlyWithItsNextReadyTime) {
    deviceClock->Set(DailyController::NextDateTime().AddSeconds(1));
    std::vector<std::pair<int, bool>> seen;
    // Day and readiness are read at the moment of the announcement. Were the day advanced and
    // announced before the new ready time was set, this would record day 2 as ready.
    const auto joined =
        DailyController::Changed.Join([&] { seen.emplace_back(DailyController::Day(), DailyController::IsReady()); });
    ASSERT_TRUE(Daily().Get());
    ASSERT_FALSE(seen.empty());
    for (const auto& [day, ready] : seen) EXPECT_FALSE(ready) << "day " << day << " was announced as ready";
    EXPECT_EQ(seen.back().first, 2);
}

TEST_F(DailyTest, AWeekAwaySkipsNothingAndPaysOnlyOneDay) {
    MoveClock(7 * Day);
    Reopen();
    EXPECT_TRUE(DailyController::IsReady());
    EXPECT_TRUE(Daily().Get());
    EXPECT_FALSE(Daily().Get());
    EXPECT_EQ(DailyController::Day(), 2);
    // Exact equality works because the clock has not moved since Get. The new wait starts from
    // now, so the missed days do not pile up.
    EXPECT_EQ(DailyController::NextDateTime(), deviceClock->Now().AddSeconds(Day));
}

TEST_F(DailyTest, ATimeStoredThreeDaysAheadIsCutToOneDayOnLoading) {
    SaveManager::SaveDailyNextDate(deviceClock->Now().AddSeconds(3 * Day));
    Reopen();
    EXPECT_NEAR(DailyController::TimeLeft().TotalSeconds(), Day, 0.1);
}

// Whatever the device clock does between checks, one check never lets two rewards through and never
// leaves a wait longer than one day.
TEST_F(DailyTest, AClockMovedByDaysNeverGrantsTwiceNorWaitsLongerThanADay) {
    // The shifts add up from one round to the next and cancel out at the end. Going back 30 days
    // would stretch a one-day wait to about 31 days, which CheckStatus has to cut to one.
    for (const double shift : {-30 * Day, -3 * Day, -1 * Day, -1.0, 1.0, Day, 3 * Day, 30 * Day}) {
        SCOPED_TRACE(shift);
        MoveClock(shift);
        Daily().CheckStatus();
        EXPECT_LE((DailyController::NextDateTime() - deviceClock->Now()).TotalSeconds(), Day);
        int granted = 0;
        // Three tries at one clock reading: the first may pay, but it moves the ready time ahead,
        // so the others must fail.
        for (int i = 0; i < 3; ++i) granted += Daily().Get() ? 1 : 0;
        EXPECT_LE(granted, 1);
        Reopen();
        EXPECT_LE(DailyController::TimeLeft().TotalSeconds(), Day);
    }
}

TEST_F(DailyTest, ADayPaysItsStatsAndItsShareOfTheBonus) {
    Player::SetHealth(50);
    Player::SetMood(50);
    const int64_t money = Player::Money();
    const DailyDayData& first = Daily().Design().days[0];
    // The cast drops the fraction, matching whole-unit payment, and the sum is worked out before
    // collecting changes anything.
    const int64_t expected = static_cast<int64_t>(first.moneyK * static_cast<float>(ItemsController::BonusMoney()));
    MoveClock(Day + 1);
    ASSERT_TRUE(Daily().Get());
    EXPECT_EQ(Player::Health(), 50.0F + static_cast<float>(first.stat));
    EXPECT_EQ(Player::Mood(), 50.0F + static_cast<float>(first.stat));
    EXPECT_EQ(Player::Money(), money + expected);
}

TEST_F(DailyTest, TheParrotDayGivesAParrotOnlyWhenThereIsNone) {
    // A zero-based index, while day numbers start at 1, hence the + 1 passed to SetDay. The search
    // relies on the design having a parrot day.
    int parrotDay = 0;
    while (!Daily().Design().days[static_cast<size_t>(parrotDay)].parrotDay) ++parrotDay;
    DailyController::SetDay(parrotDay + 1);
    MoveClock(Day + 1);
    ASSERT_TRUE(Daily().Get());
    EXPECT_TRUE(DailyController::IsParrot());
    EXPECT_EQ(SaveManager::LoadAdsCount("Parrot"), 4);

    // Already owned: only the stats and the money.
    SaveManager::SaveAdsCount("Parrot", 1);
    // Collecting moved the day on, so it is set back to reach the parrot day a second time.
    DailyController::SetDay(parrotDay + 1);
    MoveClock(Day + 1);
    const int64_t money = Player::Money();
    ASSERT_TRUE(Daily().Get());
    EXPECT_EQ(SaveManager::LoadAdsCount("Parrot"), 1);
    EXPECT_GT(Player::Money(), money);
}

// A day an edited store put outside the week is read as the nearest end of it, and the panel and the
// collection keep working.
TEST_F(DailyTest, AStoredDayOutsideTheWeekIsReadAsItsNearestEnd) {
    // The upper end is 8, not 7: it is the day number reached once the seventh day is collected.
    // So 9 is read as 8 and -5 as 1.
    const struct {
        int stored;
        int read;
    } cases[] = {{-5, 1}, {std::numeric_limits<int>::min(), 1}, {9, 8}, {std::numeric_limits<int>::max(), 8}};
    for (const auto& c : cases) {
        SaveManager::SaveDailyDayNumber(c.stored);
        Reopen();
        EXPECT_EQ(DailyController::Day(), c.read) << c.stored;
        // The corrected number must also be written back. The default of 0 is outside the range,
        // so a missing entry would fail here.
        EXPECT_EQ(SaveManager::LoadDailyDayNumber(0), c.read) << c.stored;
    }
    SaveManager::SaveDailyDayNumber(-5);
    Reopen();
    deviceClock->Set(DailyController::NextDateTime().AddSeconds(1));
    EXPECT_TRUE(Daily().Get());
    EXPECT_EQ(DailyController::Day(), 2);
}

TEST_F(DailyTest, AfterTheSeventhDayTheFeatureStaysFinished) {
    for (int day = 1; day <= DailyDesign::DayCount; ++day) {
        MoveClock(Day + 1);
        ASSERT_TRUE(Daily().Get()) << "day " << day;
    }
    EXPECT_TRUE(DailyController::IsFinished());
    // Time alone must not start the week again, nor may reading the store anew.
    MoveClock(30 * Day);
    Reopen();
    EXPECT_TRUE(DailyController::IsFinished());
    EXPECT_FALSE(Daily().Get());
}

TEST(DailyCountdown, WritesHoursMinutesAndSecondsOfTheDay) {
    EXPECT_EQ(DailyController::Countdown(TimeSpan::FromSeconds(0)), "00:00:00");
    EXPECT_EQ(DailyController::Countdown(TimeSpan::FromSeconds(3 * 3600 + 4 * 60 + 5)), "03:04:05");
    EXPECT_EQ(DailyController::Countdown(TimeSpan::FromSeconds(86399)), "23:59:59");
}

}  // namespace
}  // namespace ll::testing
