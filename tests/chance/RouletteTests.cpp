/*
 * Checks the roulette table from the angle of the ball to the money paid and saved. The wheel's
 * geometry is tested on its own, and the other tests play through the table: show it, choose a
 * chip, choose a cell, start, then run frames until the spin ends. A repeated seed and wheel
 * position bring the same number, so a test can learn the number with one spin and then bet on it
 * or beside it. Bonus spins, the running sum and the player's money are shared static state, which
 * is why they are set after that first spin.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ChanceFixture.h"
#include "chance/RouletteWheel.h"
#include "views/phone/MessageController.h"
#include "platform/RandomSource.h"
#include "foundation/SaveManager.h"
#include "foundation/RunSwitches.h"

namespace ll::testing {
namespace {

// Pocket centres lie at multiples of angle, and angle2 is half a pocket. A pocket owns its lower
// edge but not its upper one: 14 pockets on is number 1, just under half a pocket further is still
// 1, and the full half is already 33. Pocket 0 wraps round the circle, so 359 degrees and 73 half
// pockets both belong to it.
TEST(RouletteWheelTest, TheBallsAngleOnTheWheelNamesThePocket) {
    using namespace RouletteWheel;
    struct Case {
        float relative;
        int number;
    };
    const Case cases[] = {{0.0F, 0},
                          {359.0F, 0},
                          {angle2 * 73.0F, 0},
                          {angle * 14.0F, 1},
                          {angle * 14.0F + angle2 - 0.01F, 1},
                          {angle * 14.0F + angle2, 33},
                          {angle * 36.0F, 32},
                          {angle * 36.0F - angle2, 32}};
    for (const Case& c : cases) EXPECT_EQ(NumberAt(c.relative), c.number) << c.relative;
    EXPECT_NEAR(OffsetFromPocket(angle * 3.0F + 2.0F), 2.0F, 1e-3F);
    EXPECT_NEAR(OffsetFromPocket(angle * 3.0F - 2.0F), -2.0F, 1e-3F);
    // The difference is brought back into the circle: 10 - 350 = -340, which becomes 20.
    EXPECT_FLOAT_EQ(Relative(10.0F, 350.0F), 20.0F);
}

class RouletteTest : public ChanceTest {
protected:
    // A spin on a cell with a chip, from a fixed draw and the wheel at rest at 0, to its end; returns
    // the number it came to.
    int SpinOn(const std::string& cell, int bet, uint64_t seed) {
        // The wheel angle is reset and the draw is seeded just before the start, because the
        // resulting number depends on both. The player must be able to pay the bet, otherwise
        // StartRotate does nothing and lastNumber isn't from this spin.
        Table().Show();
        Table().wheelAngle = 0.0F;
        Table().ChangeChip(ChipOf(bet));
        Table().ChangeChoise(CellNamed(cell));
        Random::Seed(seed);
        Table().StartRotate();
        SpinToEnd();
        return Table().lastNumber;
    }
};

TEST_F(RouletteTest, AStraightWinWithABonusSpinPaysThirtySixTimesRaisedTwice) {
    const int number = SpinOn("Red", 100, 11);
    // Set only now, as the spin that finds the number would use up a bonus spin and may add to the
    // sum.
    Roulette::SetRouletteBonusValue(3);
    const int64_t total = Roulette::RouletteSumValue();
    Player::SetMoney(10000);
    EXPECT_EQ(SpinOn("Number" + std::to_string(number), 100, 11), number);
    // 3600 x 1.1 = 3960, x 1.2 = 4752, after the stake of 100 was taken.
    EXPECT_EQ(Table().lastPayout, 4752);
    EXPECT_EQ(Player::Money(), 10000 - 100 + 4752);
    EXPECT_EQ(Roulette::RouletteSumValue(), total + 4752);
    EXPECT_EQ(Roulette::RouletteBonusValue(), 2);
    EXPECT_EQ(SaveManager::LoadRouletteSum(), total + 4752);
    EXPECT_EQ(SaveManager::LoadRouletteBonus(), 2);
    // A big win rains coins over the whole screen, not inside the slot machine.
    ASSERT_GT(Coins().Count(), 0U);
    EXPECT_FALSE(Coins().Pose(0).insideMachine);
}

TEST_F(RouletteTest, ALosingSpinUsesUpABonusSpinAndPaysNothing) {
    const int number = SpinOn("Red", 100, 5);
    Roulette::SetRouletteBonusValue(3);
    const int64_t total = Roulette::RouletteSumValue();
    // The next number, with 36 wrapping to 0, is a cell that exists and is sure to lose when the
    // same spin is repeated.
    SpinOn("Number" + std::to_string((number + 1) % 37), 100, 5);
    EXPECT_EQ(Table().lastPayout, 0);
    EXPECT_EQ(Roulette::RouletteBonusValue(), 2);
    EXPECT_EQ(Roulette::RouletteSumValue(), total);
}

TEST_F(RouletteTest, EverySpinNeedsANewChipAndCell) {
    SpinOn("Black", 50, 3);
    EXPECT_EQ(Table().currentChip, -1);
    EXPECT_EQ(Table().currentCell, -1);
    EXPECT_EQ(Table().bet, 0);
    EXPECT_FALSE(Table().startEnabled);
    EXPECT_EQ(Table().statusKey, Table().Data().keyBet);
}

// The button follows the balance as well as the choices: raising the money from 99 to 100 enables
// it without choosing the chip or the cell again.
TEST_F(RouletteTest, StartWaitsForMoneyThatCoversTheChip) {
    Player::SetMoney(99);
    Table().Show();
    Table().ChangeChip(ChipOf(100));
    Table().ChangeChoise(CellNamed("Odd"));
    EXPECT_FALSE(Table().startEnabled);
    Table().StartRotate();
    EXPECT_FALSE(Table().isRouletting);
    EXPECT_EQ(Player::Money(), 99);
    Player::SetMoney(100);
    EXPECT_TRUE(Table().startEnabled);
}

TEST_F(RouletteTest, ChoosingTheCurrentChipAgainDropsChipAndCell) {
    Table().Show();
    Table().ChangeChip(ChipOf(25));
    Table().ChangeChoise(CellNamed("Dozen2"));
    Table().ChangeChip(ChipOf(25));
    EXPECT_EQ(Table().currentChip, -1);
    EXPECT_EQ(Table().currentCell, -1);
    EXPECT_EQ(Table().bet, 0);
    EXPECT_FALSE(Table().RouletteCells[static_cast<size_t>(CellNamed("Dozen2"))].marked);
}

// Closing and choosing are ignored while the wheel turns, so the stake of 100 on Even stands until
// it is settled. Closing works again afterwards. The payout is optional and is also set when the
// spin loses.
TEST_F(RouletteTest, ASpinRunsToItsPayoutThroughCloseAndNewChoices) {
    Table().Show();
    Table().ChangeChip(ChipOf(100));
    Table().ChangeChoise(CellNamed("Even"));
    Table().StartRotate();
    Frames(30);
    Table().Close();
    Table().ChangeChip(ChipOf(10));
    Table().ChangeChoise(CellNamed("Odd"));
    EXPECT_TRUE(Table().isActive());
    EXPECT_EQ(Table().bet, 100);
    EXPECT_EQ(Table().RouletteCells[static_cast<size_t>(Table().currentCell)].data->key, "Even");
    SpinToEnd();
    EXPECT_TRUE(Table().lastPayout.has_value());
    Table().Close();
    EXPECT_FALSE(Table().isActive());
}

TEST_F(RouletteTest, TheStakeIsStoredWhenTheSpinStartsAndThePayoutInTheFrameThatPays) {
    Table().Show();
    Table().ChangeChip(ChipOf(250));
    Table().ChangeChoise(CellNamed("Low"));
    Table().StartRotate();
    EXPECT_EQ(SaveManager::LoadPlayerMoney(), 100000 - 250);
    int paidFrames = 0;
    // The comparisons run inside the event, so they hold only if the payout was written to the
    // save before RouletteEnd is raised. The counter also shows that a spin ends once.
    auto joined = Roulette::RouletteEnd.Join([&] {
        ++paidFrames;
        EXPECT_EQ(SaveManager::LoadPlayerMoney(), Player::Money());
        EXPECT_EQ(SaveManager::LoadRouletteSum(), Roulette::RouletteSumValue());
    });
    SpinToEnd();
    EXPECT_EQ(paidFrames, 1);
}

TEST_F(RouletteTest, BelowTheAgeTheTableShowsTheAgeMessageUnlessTheCheatIsOn) {
    // Makes the player one year younger than the minimum age.
    Player::SetDateBirth(Player::DateCurrent().AddYears(-Table().Data().minAge + 1));
    Table().Show();
    EXPECT_FALSE(Table().isActive());
    EXPECT_TRUE(MessageController::IsActive());
    RunSwitches::IsCheat = true;
    Table().Show();
    RunSwitches::IsCheat = false;
    EXPECT_TRUE(Table().isActive());
}

TEST_F(RouletteTest, AWatchedAdGivesTenBonusSpins) {
    Table().AdComplete();
    EXPECT_EQ(Roulette::RouletteBonusValue(), 10);
    EXPECT_EQ(SaveManager::LoadRouletteBonus(), 10);
}

// Counters an edited store left at their limits stop there: nothing wraps to the other end.
TEST_F(RouletteTest, TamperedCountersStopAtTheirLimits) {
    constexpr int kMostBonus = std::numeric_limits<int>::max();
    // Three below the limit, so the ten spins of an ad would pass it by seven.
    Roulette::SetRouletteBonusValue(kMostBonus - 3);
    Table().AdComplete();
    EXPECT_EQ(Roulette::RouletteBonusValue(), kMostBonus);
    SlotController::SetSlotBonusValue(kMostBonus - 3);
    SlotController::Instance().AdComplete();
    EXPECT_EQ(SlotController::SlotBonusValue(), kMostBonus);

    const int number = SpinOn("Red", 100, 11);
    Roulette::SetRouletteSumValue(std::numeric_limits<int64_t>::max() - 10);
    Player::SetMoney(std::numeric_limits<int64_t>::max() - 10);
    EXPECT_EQ(SpinOn("Number" + std::to_string(number), 100, 11), number);
    // The sum has room for just 10 more, so a larger payout is needed for the limit to matter. The
    // balance has 110 left after the stake of 100, and a straight win of at least 3,600 passes
    // that too.
    EXPECT_GT(Table().lastPayout, 10);
    EXPECT_EQ(Roulette::RouletteSumValue(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(Player::Money(), std::numeric_limits<int64_t>::max());
}

}  // namespace
}  // namespace ll::testing
