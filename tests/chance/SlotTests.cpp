/*
 * Checks the slot machine's stake, symbols, payouts, displays and closing rules. Most tests open
 * the machine, start a spin with a chosen outcome instead of a random one, and run frames until it
 * stops, after which the win, the balance and the saved counters are compared. Others look up
 * scene objects by path and read whether they are active, where they stand and what they say, so
 * the names in those paths are part of what is tested. Animations are checked by letting a number
 * of frames pass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <algorithm>
#include <set>

#include "ChanceFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/F.h"
#include "monetisation/AdsController.h"
#include "views/chance/SlotMachine.h"
#include "views/chance/SlotPalette.h"
#include "shell/BackController.h"
#include "foundation/SaveManager.h"

namespace ll::testing {
namespace {

// The division drops the remainder: 1,599 holds nine full steps of 160 and gives 90 + 10 = 100,
// and one more unit of salary makes ten steps and 110.
TEST(SlotStakeTest, TenForEvery160OfSalaryPlusTen) {
    EXPECT_EQ(SlotController::StakeFor(0), 10);
    EXPECT_EQ(SlotController::StakeFor(1599), 100);
    EXPECT_EQ(SlotController::StakeFor(1600), 110);
}

class SlotTest : public ChanceTest {};

TEST_F(SlotTest, EveryOutcomeKindShowsItsSymbols) {
    const auto& results = Machine().Data().results;
    for (int i = 0; i < static_cast<int>(results.size()); ++i) {
        // The symbols of an outcome are drawn anew each time, so one draw wouldn't show that the
        // rule holds.
        for (int draw = 0; draw < 50; ++draw) {
            const SlotResult result = Machine().DrawOutcome(i);
            ASSERT_EQ(result.v.size(), 4U);
            const int kind = result.slotResultType;
            std::map<int, int> counts;
            for (int symbol : result.v) ++counts[symbol];
            // Kinds 0 and 1 win nothing and must show four different symbols. There is no matching
            // group, so the checks below don't apply to them.
            if (kind < 2) {
                EXPECT_EQ(counts.size(), 4U) << result.key;
                continue;
            }
            const auto matching =
                std::max_element(counts.begin(), counts.end(), [](auto a, auto b) { return a.second < b.second; });
            EXPECT_EQ(matching->second, kind) << result.key;
            // The matching group counts as one symbol and each remaining reel shows a different
            // one: a pair gives 1 + 4 - 2 = 3 distinct symbols, four alike give 1. A lone seven
            // beside a plain pair is allowed, since only the group is compared with is7.
            EXPECT_EQ(counts.size(), static_cast<size_t>(1 + 4 - kind)) << result.key;
            EXPECT_EQ(matching->first == SlotController::Seven, result.is7) << result.key;
        }
    }
}

class SlotPayoutTest : public SlotTest {
protected:
    // Looks the outcome up by its properties, so the tests don't depend on the order of the
    // results in the data. An unknown pair of values throws and ends the test.
    int Outcome(int kind, bool seven) {
        const auto& results = Machine().Data().results;
        for (size_t i = 0; i < results.size(); ++i) {
            if (results[i].slotResultType == kind && results[i].is7 == seven) return static_cast<int>(i);
        }
        throw std::runtime_error("no such outcome");
    }
    // The stake is written after Show and before StartSlot, so the spin takes this amount and not
    // the one the machine opened with.
    void Spin(int outcome, int stake) {
        Machine().Show();
        Machine().bet = stake;
        Machine().StartSlot(outcome);
        SlotToEnd();
    }
};

// The premium study raises each win by a fifth. On a stake of 100 a plain pair pays 1 x 1.2 = 120,
// a pair of sevens or three alike 240, three sevens or four alike 480, and four sevens 5 x 1.2 =
// 600.
TEST_F(SlotPayoutTest, EachKindPaysItsMultipleRaisedByThePremiumStudy) {
    struct Case {
        int kind;
        bool seven;
        int64_t paid;
    };
    const Case cases[] = {{0, false, 0},  {2, false, 120}, {2, true, 240}, {3, false, 240},
                          {3, true, 480}, {4, false, 480}, {4, true, 600}};
    for (const Case& c : cases) {
        const int64_t before = Player::Money();
        Spin(Outcome(c.kind, c.seven), 100);
        EXPECT_EQ(Machine().slotWin, c.paid) << c.kind << c.seven;
        EXPECT_EQ(Player::Money(), before - 100 + c.paid) << c.kind << c.seven;
    }
}

// The raises multiply: 100 x 1.2 = 120, then x 1.15 for the bonus spin = 138. The second spin wins
// nothing but takes the last bonus spin, and the saved sum stays at 138.
TEST_F(SlotPayoutTest, ABonusSpinRaisesAPairTo138AndANothingStillUsesOneUp) {
    SlotController::SetSlotBonusValue(2);
    Spin(Outcome(2, false), 100);
    EXPECT_EQ(Machine().slotWin, 138);
    EXPECT_EQ(SlotController::SlotBonusValue(), 1);
    Spin(Outcome(0, false), 100);
    EXPECT_EQ(Machine().slotWin, 0);
    EXPECT_EQ(SlotController::SlotBonusValue(), 0);
    EXPECT_EQ(SaveManager::LoadSlotSum(), 138);
    EXPECT_EQ(SaveManager::LoadSlotBonus(), 0);
}

TEST_F(SlotPayoutTest, NothingIsPaidBeforeTheFourthReelStands) {
    Machine().Show();
    // Read after Show, when the machine has its own stake, and before the start takes it.
    const int64_t staked = Player::Money() - Machine().bet;
    Machine().StartSlot(Outcome(4, true));
    EXPECT_EQ(SaveManager::LoadPlayerMoney(), staked);
    // Stops at the first frame in which the balance moves. In that frame the result symbol of each
    // of the four reels must already rest at 0.
    while (Player::Money() == staked && Machine().isSlotActive) {
        Frames(1);
        if (Player::Money() != staked) {
            for (size_t k = 0; k < 4; ++k)
                EXPECT_FLOAT_EQ(Machine().reels[k][static_cast<size_t>(Machine().Result.v[k])].y, 0.0F);
        }
    }
    // The loop also ends if the spin stops without paying, which this catches.
    EXPECT_GT(Player::Money(), staked);
    EXPECT_EQ(SaveManager::LoadPlayerMoney(), Player::Money());
}

TEST_F(SlotPayoutTest, APressWithoutMoneyForTheStakeOnlySinksTheButton) {
    Machine().Show();
    Frames(1);
    Object& button = Find("**/SlotMachine/**/StartButton");
    const float rest = button.rect.position.y;
    // One short of the stake. The press still moves the button, and y grows downwards, so a sunk
    // button has the larger value.
    Player::SetMoney(Machine().bet - 1);
    Machine().PressStartDown();
    Frames(5);
    EXPECT_FALSE(Machine().isSlotActive);
    EXPECT_EQ(Player::Money(), Machine().bet - 1);
    EXPECT_GT(button.rect.position.y, rest);
    EXPECT_TRUE(button.ActiveSelf()) << "no spin, so the lit twin stays off";
    Frames(60);
    EXPECT_FLOAT_EQ(button.rect.position.y, rest);
}

// The button is two objects, a plain and a lit one, shown in turn. Both must move together, or the
// button would jump when one replaces the other.
TEST_F(SlotPayoutTest, TheStartButtonGlowsForTheSpinItStartedAndGoesOutWithIt) {
    Machine().Show();
    Frames(1);
    const Object& button = Find("**/SlotMachine/**/StartButton");
    const Object& lit = Find("**/SlotMachine/**/StartButtonLit");
    Machine().PressStartDown();
    Frames(10);
    ASSERT_TRUE(Machine().isSlotActive);
    EXPECT_TRUE(lit.ActiveSelf());
    EXPECT_FALSE(button.ActiveSelf());
    EXPECT_FLOAT_EQ(lit.rect.position.y, button.rect.position.y) << "the twins sink together";
    SlotToEnd();
    EXPECT_FALSE(lit.ActiveSelf());
    EXPECT_TRUE(button.ActiveSelf());
}

TEST_F(SlotPayoutTest, TheMachineStaysOpenWhileItSpins) {
    Machine().Show();
    Machine().StartSlot(-1);
    Machine().Close();
    EXPECT_TRUE(Machine().isActive());
    SlotToEnd();
    Machine().Close();
    EXPECT_FALSE(Machine().isActive());
}

TEST_F(SlotPayoutTest, FourSevensBlinkTheX4SignAndFlashTheFire) {
    Spin(Outcome(4, true), 100);
    const Object& fire = Find("**/SlotMachine/**/TopSign/Fire");
    const auto lit = [](const char* sign) {
        return Find(std::string("**/SlotMachine/**/") + sign).GetComponent<Image>()->color == SlotPalette::LampOn;
    };
    // The signs blink, so a single frame proves little. The flags remember whether the state was
    // seen in any of the 120 frames, and x4 needs Sign4 lit while Sign2 is dark, which rules out
    // all signs flashing at once.
    bool fired = false, x4 = false;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        fired = fired || fire.ActiveSelf();
        x4 = x4 || (lit("Sign4") && !lit("Sign2"));
    }
    EXPECT_TRUE(fired);
    EXPECT_TRUE(x4);
    Frames(300);
    EXPECT_FALSE(fire.ActiveSelf());
    EXPECT_FALSE(lit("Sign4"));
}

// All 70 coins must still exist after 120 frames, above the floor line at 1920, and be gone 300
// frames later.
TEST_F(SlotTest, CoinsFallOntoTheFloorAndAreGoneFiveSecondsLater) {
    const CoinShower& coins = Coins();
    Machine().SpawnCoins(70, false);
    Frames(120);
    ASSERT_EQ(coins.Count(), 70U);
    for (size_t i = 0; i < coins.Count(); ++i) EXPECT_LT(coins.Pose(i).position.y, 1920.0F);
    Frames(300);
    EXPECT_EQ(coins.Count(), 0U);
}

}  // namespace
}  // namespace ll::testing

namespace ll::testing {
namespace {

// Both games hear the same event and must pick out their own source. The second ad leaves the slot
// count at 10, where a handler that ignored the source would make it 20.
TEST_F(SlotTest, AnAdWatchedForOneGameGivesThatGameItsBonusSpins) {
    AdsController::OnAdCompleted.Raise(AdSource::Slot);
    EXPECT_EQ(SlotController::SlotBonusValue(), 10);
    EXPECT_EQ(Roulette::RouletteBonusValue(), 0);
    AdsController::OnAdCompleted.Raise(AdSource::Roulette);
    EXPECT_EQ(Roulette::RouletteBonusValue(), 10);
    EXPECT_EQ(SlotController::SlotBonusValue(), 10);
}

TEST_F(SlotPayoutTest, TheRulesListEveryPayingLineWithWhatItWinsOnTheStake) {
    // A pair of diamonds paid 36 on a stake of 30 while the rules showed only bells and sevens.
    for (size_t i = 0; i < SlotMachine::HelpRows.size(); ++i) {
        const SlotMachine::HelpRow line = SlotMachine::HelpRows[i];
        // Plays the outcome the help row describes, so the amount on the panel is compared with a
        // real win and not with a second calculation.
        Spin(Outcome(line.matching, line.seven), 30);
        const int64_t won = Machine().slotWin;
        Machine().PressAskDown();
        Frames(60);
        ASSERT_TRUE(Machine().isActive2());
        const Object& row = Find("**/HelpPanel/**/Row" + std::to_string(i));
        EXPECT_EQ(row.Child("Pays")->GetComponent<Label>()->Text(), F::GetString(won)) << i;
        // The stake times the multiplier shown is the amount beside it: "x5" beside 180 did not add up.
        const std::string times = row.Child("Times")->GetComponent<Label>()->Text();
        ASSERT_EQ(times.front(), 'x') << times;
        // Reads the multiplier from the label after its x and multiplies it by the stake of 30: a
        // plain pair shows 1.2 and wins 36. Rounding absorbs the error of the decimal text.
        EXPECT_DOUBLE_EQ(std::round(std::stod(times.substr(1)) * 30.0), static_cast<double>(won)) << times;
        int symbols = 0;
        while (row.Child("Symbol" + std::to_string(symbols)) != nullptr) ++symbols;
        EXPECT_EQ(symbols, line.matching) << i;
        // The panel has to be closed again before the next round opens the machine and spins.
        Machine().CloseHelp();
        Frames(60);
    }
    // Depends on the order of HelpRows: 30 x 1.2 = 36 is what the last row's spin left behind.
    EXPECT_EQ(Machine().slotWin, 36) << "the last line is a pair of plain symbols";
    for (const char* alike : {"Alike1", "Alike2", "Alike3", "Alike4", "Alike5"})
        EXPECT_NO_THROW(Find(std::string("**/HelpPanel/**/") + alike));
}

// The display has four digits, so 9,999 is the last amount written out and 10,000 switches to the
// short form, with the digits turned off. The short form keeps up to three decimals, so 1,234,567
// reads 1.235M.
TEST_F(SlotTest, TheDisplaysWriteLargeAmountsInTheMoneyFormAndTheMoneyIsShown) {
    Machine().Show();
    Frames(2);
    const struct {
        int64_t total;
        const char* digits;  // the lit digits from the highest down, or empty when the money form shows
        const char* compact;
    } cases[] = {{0, "0", ""}, {9999, "9999", ""}, {10'000, "", "10K"}, {1'234'567, "", "1.235M"}, {2'500'000, "", "2.5M"}};
    Object& display = Find("**/SlotMachine/**/SlotSum");
    for (const auto& one : cases) {
        SlotController::SetSlotSumValue(one.total);
        std::string lit;
        // Goes from the highest digit down and skips inactive ones, so a leading zero that was
        // left lit would show up in the text.
        for (int k = 3; k >= 0; --k) {
            const Object& digit = *display.Child("Digit" + std::to_string(k));
            if (digit.ActiveSelf()) lit += digit.GetComponent<Label>()->Text();
        }
        const Object& compact = *display.Child("Compact");
        EXPECT_EQ(lit, one.digits) << one.total;
        EXPECT_EQ(compact.ActiveSelf() ? compact.GetComponent<Label>()->Text() : "", one.compact) << one.total;
    }
    Player::SetMoney(1'234'567);
    EXPECT_EQ(Find("**/SlotMachine/**/Money/Value").GetComponent<Label>()->Text(), "1.235M");
    Machine().Close();
    Table().Show();
    Frames(2);
    Player::SetMoney(4200);
    EXPECT_EQ(Find("**/RouletteTable/**/Money/Value").GetComponent<Label>()->Text(), "4200");
}

// The help step closes the panel and leaves the machine open; the next step back then closes the
// machine.
TEST_F(SlotTest, TheBackButtonClosesTheHelpFirstThenTheMachine) {
    Machine().Show();
    Machine().PressAskDown();
    BackController::Closing(BackController::Step::SlotHelp).Raise();
    EXPECT_FALSE(Machine().isActive2());
    EXPECT_TRUE(Machine().isActive());
    BackController::OpenSubTab();
    EXPECT_FALSE(Machine().isActive());
}

}  // namespace
}  // namespace ll::testing
