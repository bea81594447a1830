/*
 * Drives the game clock frame by frame and checks how the date moves, which events it raises, and
 * how the date display, the pauses and the age limit react. The fixture adds a date view with
 * labels the tests can read or overwrite, and Record runs one frame and lists the events in the
 * order heard. After setting a birth date by hand, tests call RefreshAge so that the shown age is
 * current before the next frame.
 */
#include <gtest/gtest.h>

#include "core/Player.h"
#include "core/TimeController.h"
#include "engine/Object.h"
#include "engine/data/DesignerData.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "foundation/LocalizationController.h"
#include "foundation/RunSwitches.h"
#include "monetisation/AdsController.h"
#include "saves/GameOver.h"
#include "shell/Settings.h"
#include "support/LatestMessage.h"
#include "support/GameFixture.h"
#include "views/core/DateView.h"
#include "views/phone/MessageController.h"

namespace ll {
namespace {

class ClockTest : public testing::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        clock = &TimeController::Instance();
        // 24 seconds per day makes one real second one game hour, the scale behind the frame
        // lengths in these tests.
        clock->SetSecondForDay(24.0F);
        Object& bar = Engine::Get().ActiveScene()->Root().AddChild("TestDate");
        date = &bar.AddComponent<DateView>();
        date->dayText = &bar.AddChild("Day").AddComponent<Label>();
        date->monthText = &bar.AddChild("Month").AddComponent<Label>();
        date->yearsLeftText = &bar.AddChild("Left").AddComponent<Label>();
        date->ageBar = &bar.AddChild("AgeBar").AddComponent<Slider>();
        Frame(0.0F);  // the view's first showing, before the tests write into its labels
        Player::SetDateCurrent(DateTime::Make(2026, 3, 10));
    }
    // Records the clock's events and the display refreshes of one frame.
    std::vector<std::string> Record(float seconds) {
        std::vector<std::string> order;
        Subscriptions joined;
        joined += TimeController::TimeChanged.Join([&] { order.push_back("time"); });
        joined += TimeController::DayChanged.Join([&] { order.push_back("day"); });
        // Keeps the day label as it stood when the month event came, which tells whether the
        // display was refreshed before it.
        joined += TimeController::MonthChanged.Join([&] { order.push_back("month:" + date->dayText->Text()); });
        Frames(1, seconds);
        return order;
    }
    TimeController* clock = nullptr;
    DateView* date = nullptr;
};

TEST_F(ClockTest, AFrameMovesTheDateByItsShareOfADay) {
    Frames(1, 0.5F);
    EXPECT_EQ(Player::DateCurrent().ToString(), "2026-03-10T00:30:00.000");
    RunSwitches::IsCheat = true;
    // With the cheat switch the same half second moves a full hour, from 00:30 to 01:30.
    Frames(1, 0.5F);
    EXPECT_EQ(Player::DateCurrent().ToString(), "2026-03-10T01:30:00.000");
}

TEST_F(ClockTest, AtTheEdgeOfAMonthEventsComeInOrderOnce) {
    Player::SetDateCurrent(DateTime::Make(2026, 1, 31, 23));
    // Two game hours in one frame: 2 s at 24 s per day.
    EXPECT_EQ(Record(2.0F), (std::vector<std::string>{"time", "day", "month:1"})) << "the display is refreshed before the month";
    EXPECT_EQ(Player::DateCurrent().ToString(), "2026-02-01T01:00:00.000");
}

TEST_F(ClockTest, AHugeFrameOverAMonthToTheSameDayRaisesNoDay) {
    // 31 days at 24 seconds each lead from 15 March to 15 April. The day number is the same, so
    // there is no day event and the label keeps the marker text.
    Player::SetDateCurrent(DateTime::Make(2026, 3, 15));
    date->dayText->SetText("unchanged");
    const std::vector<std::string> order = Record(31 * 24.0F);
    EXPECT_EQ(order, (std::vector<std::string>{"time", "month:unchanged"}));
}

TEST_F(ClockTest, WhilePausedNothingMovesAndUnpausingRefreshesAtOnce) {
    TimeController::SetPause(true);
    const DateTime before = Player::DateCurrent();
    EXPECT_TRUE(Record(1.0F).empty());
    EXPECT_EQ(Player::DateCurrent(), before);
    EXPECT_EQ(prefs->Describe("Save index 0 DateCurrent"), std::to_string(before.Ticks())) << "rewritten each frame";
    // Emptied so that Mar can only come from the refresh that SetPause(false) makes, as no frame
    // runs in between.
    date->monthText->SetText("");
    TimeController::SetPause(false);
    EXPECT_EQ(date->monthText->Text(), "Mar");
}

TEST_F(ClockTest, AnAdStopsTheClockAndLeavesThePlayersPauseAsItWas) {
    for (const bool paused : {true, false}) {
        TimeController::SetPause(paused);
        AdsController::AdShowing.Raise(true);
        EXPECT_TRUE(clock->isStoped());
        AdsController::AdShowing.Raise(false);
        EXPECT_EQ(clock->IsPaused(), paused);
        EXPECT_EQ(clock->isStoped(), paused);
        const DateTime before = Player::DateCurrent();
        Frames(1, 1.0F);
        // A second would move the date by an hour, so an equal date must go with a player's pause
        // and a changed one with none.
        EXPECT_EQ(Player::DateCurrent() == before, paused);
    }
}

TEST_F(ClockTest, ThePauseButtonIsIgnoredUnderTheSettingsPanel) {
    TimeController::SetPause(true);
    TimeController::SetSettings(true);
    clock->ClickPause();
    EXPECT_FALSE(clock->IsPaused());
    TimeController::SetSettings(false);
    EXPECT_FALSE(clock->isStoped()) << "closing the panel leaves the clock running";
}

TEST_F(ClockTest, DeathByAgeAtTheDayChangeOntoTheLastBirthday) {
    Player::SetDateBirth(DateTime::Make(1936, 5, 10));
    // One hour before the 90th birthday the age is still 89, with one year left. Two seconds carry
    // the date to 01:00 on 10 May and the age to the limit of 90.
    Player::SetDateCurrent(DateTime::Make(2026, 5, 9, 23));
    clock->RefreshAge();
    EXPECT_FALSE(GameOver::Instance().IsDeathShown());
    EXPECT_EQ(date->yearsLeftText->Text(), "1 year");
    Frames(1, 2.0F);
    EXPECT_TRUE(GameOver::Instance().IsDeathShown());
    EXPECT_EQ(SaveManager::LoadDeathType(), static_cast<int>(DeathType::Age));
}

TEST_F(ClockTest, AgeOffersRecolourAndInfiniteAgeNeverEnds) {
    Player::AddMaxYear(5);
    // In the designers' colour on the status bar itself.
    const Label& yearsLeft = *Find("**/StatusBar").GetComponent<DateView>()->yearsLeftText;
    EXPECT_EQ(yearsLeft.color, DataRecord::LoadFile("data/tuning.json").Object("TimeController").ColorValue("ColorBaffed"));
    Player::SetMaxAge(Player::InfiniteAge);
    EXPECT_EQ(date->yearsLeftText->Text(), "infinite");
    EXPECT_FLOAT_EQ(date->ageBar->Value(), 1.0F);
}

TEST_F(ClockTest, TurningTwentyOneOnScreenShowsTheMessageOnce) {
    Player::SetDateBirth(DateTime::Make(2005, 3, 11));
    // Brings the shown age to 20 first, so the birthday on 11 March is a change to 21 and not the
    // first age seen.
    clock->RefreshAge();  // 20 years old on screen
    EXPECT_FALSE(MessageController::IsActive());
    Frames(1, 24.0F);  // one day: the birthday
    EXPECT_TRUE(MessageController::IsActive());
    EXPECT_EQ(testing::LatestMessage(), LocalizationController::GetText("Slot 21"));
}

}  // namespace
}  // namespace ll
