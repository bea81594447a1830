/*
 * Plays the game step by step and checks the history, which gains a sample at each month's end,
 * against the save store. The tests change the life through the game's own controllers, step the
 * engine until a month closes, then look at the newest sample or read the stored text back. The
 * fixtures differ in how the life begins: from the menu by a scripted journey, in the game scene,
 * or with a damaged text already stored.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "app/HeadlessDriver.h"
#include "catalogue/ItemsController.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "engine/Log.h"
#include "foundation/F.h"
#include "history/LifeHistoryRecorder.h"
#include "chance/SlotController.h"
#include "saves/GameOver.h"
#include "support/GameFixture.h"

namespace ll {
namespace {

const LifeHistory& History() { return LifeHistoryRecorder::Instance().History(); }

bool AnyMarked(LifeMark mark) {
    for (const LifeSample& sample : History().Samples()) {
        if (sample.Has(mark)) return true;
    }
    return false;
}

// Runs the game until the history has grown by a month.
void PlayAMonth() {
    // The loop leaves on the first step that changes the size, so a caller looks at the life just
    // after its month closed; a hundred steps of one second bound the wait. A failed ASSERT leaves
    // this helper only, and the calling test goes on.
    const size_t before = History().Samples().size();
    for (int frame = 0; frame < 100 && History().Samples().size() == before; ++frame) Engine::Get().Step(1.0F);
    ASSERT_EQ(History().Samples().size(), before + 1);
}

class JourneyHistoryTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGame();
        Random::Seed(1);
        Engine::Get().LoadScene("Menu");  // where the game starts
    }
};

// The saved journey of a new player by taps, and four years more: at every month's end the sample
// holds what the store held, and the stored history is the one in play.
TEST_F(JourneyHistoryTest, ASampleAMonthHoldsWhatTheStoreHeldAtTheMonthsEnd) {
    std::ifstream file(std::string(LL_SOURCE_DIR) + "/tests/e2e/new_player_journey.txt");
    std::ostringstream out, err;
    HeadlessDriver driver(out, err);
    ASSERT_EQ(driver.Run(file), 0) << err.str();
    const size_t afterJourney = History().Samples().size();
    EXPECT_GE(afterJourney, 6U);
    EXPECT_TRUE(AnyMarked(LifeMark::Home));
    EXPECT_TRUE(AnyMarked(LifeMark::CareerStep));

    TimeController::Instance().SetSecondForDay(0.5F);
    for (int month = 0; month < 48; ++month) {
        // The player keeps the character well, between the months.
        if (Player::Health() < 50.0F) Player::SetHealth(Player::MaxHealth());
        if (Player::Mood() < 50.0F) Player::SetMood(Player::MaxMood());
        PlayAMonth();
        const LifeSample& sample = History().Samples().back();
        ASSERT_EQ(sample.money, SaveManager::LoadPlayerMoney()) << "month " << month;
        // A sample keeps half points, so it can differ from the stored value by up to a quarter:
        // 73.2 is kept as 73.0. Money is kept exactly and compared so.
        ASSERT_NEAR(sample.health, SaveManager::LoadPlayerHealth(), 0.25F) << "month " << month;
        ASSERT_NEAR(sample.mood, SaveManager::LoadPlayerMood(), 0.25F) << "month " << month;
        ASSERT_EQ(sample.month, F::GetMonths(SaveManager::LoadPlayerDateBirth(), SaveManager::LoadPlayerDateCurrent()));
        // The sample's section is one above the enum's number, so a 7 in a sample stands for enum
        // value 6.
        ASSERT_EQ(sample.section, static_cast<int>(ItemsController::CurrentWorkSection()) + 1);
    }
    EXPECT_EQ(History().Samples().size(), afterJourney + 48);
    for (size_t i = 1; i < History().Samples().size(); ++i) {
        EXPECT_EQ(History().Samples()[i].month, History().Samples()[i - 1].month + 1) << "one sample a month, at " << i;
    }
    EXPECT_EQ(SaveManager::LoadLifeHistory(), History().Text());
}

class RecorderTest : public testing::GameSceneTest {};

TEST_F(RecorderTest, ALoadedLifeGoesOnWithTheHistoryItHad) {
    PlayAMonth();
    PlayAMonth();
    const std::string stored = SaveManager::LoadLifeHistory();
    Engine::Get().LoadScene("Game");
    Frame();
    EXPECT_EQ(History().Text(), stored);
    PlayAMonth();
    EXPECT_EQ(History().Samples().size(), 3U);
}

TEST_F(RecorderTest, TheMonthsMarksAreWhatItBrought) {
    ItemsController::SetItem(ItemsController::Instance().Records().FindItem("Home01"), true);
    ItemsController::SetItem(ItemsController::Instance().Records().FindItem("Car01"), true);
    PlayAMonth();
    const LifeSample bought = History().Samples().back();
    EXPECT_TRUE(bought.Has(LifeMark::Home));
    EXPECT_TRUE(bought.Has(LifeMark::Car));
    EXPECT_FALSE(bought.Has(LifeMark::Revival));
    PlayAMonth();
    EXPECT_EQ(History().Samples().back().marks, 0) << "a mark belongs to its month only";
}

TEST_F(RecorderTest, AMarkOutlivesAGameClosedBeforeTheMonthsEnd) {
    ItemsController::SetItem(ItemsController::Instance().Records().FindItem("Home01"), true);
    // No month has closed yet, so the mark is in no sample and has to come through the scene load
    // by itself.
    Engine::Get().LoadScene("Game");
    Frame();
    PlayAMonth();
    EXPECT_TRUE(History().Samples().back().Has(LifeMark::Home));
    PlayAMonth();
    EXPECT_FALSE(History().Samples().back().Has(LifeMark::Home));
}

TEST_F(RecorderTest, TheTopJobsMonthClosesAWonLife) {
    PlayAMonth();
    // 2^40 does not fit into 32 bits. It is set first because taking the job closes the month at
    // once, with the money of that moment.
    Player::SetMoney(int64_t{1} << 40);
    ItemsController::SetWork(ItemsController::Instance().Records().FindWork("Work709"), true);
    ASSERT_TRUE(SaveManager::IsWin());
    std::string problem;
    // Read from the store to show that the closing sample was saved: one sample comes from the
    // month played, one from the win.
    const LifeHistory stored = LifeHistory::Read(SaveManager::LoadLifeHistory(), problem);
    ASSERT_EQ(stored.Samples().size(), 2U);
    EXPECT_TRUE(stored.Samples().back().Has(LifeMark::CareerStep));
    EXPECT_EQ(stored.Samples().back().section, 7);
    EXPECT_EQ(stored.Samples().back().money, int64_t{1} << 40);
}

TEST_F(RecorderTest, AWinOfFourStakesOrMoreIsABigOne) {
    struct Case {
        int64_t payout;
        bool big;
    };
    // With a stake of 100, a payout of 399 stays just under four stakes and 400 meets them; the
    // last case shows that the mark of the month before is gone.
    for (const Case c : {Case{399, false}, Case{400, true}, Case{0, false}}) {
        SlotController& slot = SlotController::Instance();
        slot.bet = 100;
        slot.slotWin = c.payout;
        // The event carries no values, so stake and payout are set before it is raised.
        SlotController::SlotEnd.Raise();
        PlayAMonth();
        EXPECT_EQ(History().Samples().back().Has(LifeMark::BigWin), c.big) << c.payout;
    }
}

TEST_F(RecorderTest, ADeathClosesTheMonthAndARevivalIsMarked) {
    PlayAMonth();
    // One frame at zero health closes the month, so the second sample comes without PlayAMonth.
    Player::SetHealth(0.0F);
    Frame();
    ASSERT_EQ(History().Samples().size(), 2U);
    EXPECT_FLOAT_EQ(History().Samples().back().health, 0.0F);
    GameOver::Instance().ClickReady();
    Frames(3);
    GameOver::Instance().Revival(true);
    Frame();
    PlayAMonth();
    EXPECT_TRUE(History().Samples().back().Has(LifeMark::Revival));
    EXPECT_GT(History().Samples().back().health, 0.0F);
}

class DamagedHistoryTest : public testing::GameSceneTest {
protected:
    // The first character gives the format and each A is a month in which nothing changed, so
    // three months are read before the # at character 5.
    void PrepareLife() override { SaveManager::SaveLifeHistory("1AAA#garbage"); }
    // A member is built before SetUp runs, so it already listens when the damaged text is read.
    LogCapture log_;
};

TEST_F(DamagedHistoryTest, IsReadAsFarAsItIsSoundLoggedAndTheLifeGoesOn) {
    EXPECT_TRUE(log_.Contains("'Save index 0 Life history') is damaged at character 5; kept its first 3 months"))
        << log_.Lines().size();
    EXPECT_EQ(History().Samples().size(), 3U);
    PlayAMonth();
    std::string problem;
    // Four months and no problem: the damaged tail was not written back with the new sample.
    EXPECT_EQ(LifeHistory::Read(SaveManager::LoadLifeHistory(), problem).Samples().size(), 4U);
    EXPECT_EQ(problem, "");
}

}  // namespace
}  // namespace ll
