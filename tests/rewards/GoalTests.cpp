/*
 * Tests goals from being met to being paid. A change of item, job or stored winnings is followed
 * by Settle, after which a listed goal should be Complited; Collect then pays it, marks it
 * Rewarded and reveals the next one. Goals keep their state in the store, so some tests reload the
 * scene to see that nothing is paid twice. A few set a goal to Visible by hand to skip the goals
 * before it.
 */
#include <gtest/gtest.h>

#include "catalogue/CatalogueFixture.h"
#include "rewards/GoalController.h"

namespace ll::testing {
namespace {

class GoalTest : public CatalogueTest {
protected:
    static GoalController& Goals() { return GoalController::Instance(); }
    // Throws rather than returning null, so a wrong name fails the test with that name in the
    // message.
    static Goal& GoalOf(const std::string& name) {
        Goal* goal = Goals().Find(name);
        if (goal == nullptr) throw std::runtime_error("no goal " + name);
        return *goal;
    }
    // Goals are checked one frame after the change that may meet them.
    void Settle() { Frames(2); }
};

TEST_F(GoalTest, ASalaryShareNeverPaysLessThanAHundred) {
    Work& work = PlainWork("Work101");
    work.salary = 5000;
    ItemsController::SetWork(&work, true);
    Goal goal;
    goal.partOfSalary = 0.01F;
    // One percent of 5000 is 50, which is raised to the minimum of 100; half of it, 2500, is paid
    // as it is.
    EXPECT_EQ(goal.Reward(), 100);
    goal.partOfSalary = 0.5F;
    EXPECT_EQ(goal.Reward(), 2500);
    goal.partOfSalary = 3e38F;  // a share past the money's range pays its most, not a wrapped figure
    EXPECT_EQ(goal.Reward(), INT64_MAX);
    goal.partOfSalary = 0.0F;
    // With no salary share the constant is used, and the minimum of 100 does not apply to it.
    goal.constantReward = 40;
    EXPECT_EQ(goal.Reward(), 40);  // a designer's constant is paid as it is
}

TEST_F(GoalTest, ACollectedGoalNeverReturnsNorPaysAgainAfterTheGameOpensAgain) {
    ItemsController::SetItem(&ItemOf("Food01"), true);
    Settle();
    Goal& food = GoalOf("GoalFood01");
    ASSERT_EQ(food.goalState, GoalState::Complited);
    ASSERT_TRUE(Goals().Collect(food));
    const int64_t paid = Player::Money();
    // The food is still owned after each reopening, so the goal's condition still holds; only the
    // stored Rewarded state keeps it from being met and paid again. The second round shows that
    // the first one left that state intact.
    for (int reopening = 0; reopening < 2; ++reopening) {
        Engine::Get().LoadScene("Game");
        Frames(1);
        Settle();
        // Looked up again because the scene was loaded anew; `food` refers to the goal from
        // before.
        Goal& again = GoalOf("GoalFood01");
        EXPECT_EQ(again.goalState, GoalState::Rewarded) << "reopening " << reopening;
        EXPECT_FALSE(again.listed);
        EXPECT_FALSE(Goals().Collect(again));
        EXPECT_EQ(Player::Money(), paid);
    }
}

TEST_F(GoalTest, ABetterModelDoesNotMeetAnExactItemGoal) {
    GoalOf("GoalCar01").goalState = GoalState::Visible;
    ItemsController::SetItem(&ItemOf("Car02"), true);
    Settle();
    EXPECT_EQ(GoalOf("GoalCar01").goalState, GoalState::Visible);
    ItemsController::SetItem(&ItemOf("Car01"), true);
    Settle();
    EXPECT_EQ(GoalOf("GoalCar01").goalState, GoalState::Complited);
}

TEST_F(GoalTest, AFamilyMovedPastIsCollectedWhenShownAndClosedSilentlyWhenNot) {
    Goal& hidden = GoalOf("GoalFamily01");
    Goal& shown = GoalOf("GoalFamily02");
    shown.goalState = GoalState::Visible;
    ItemsController::SetItem(&ItemOf("Family03"), true);
    // Taken after SetItem and before Settle, so the payment counted below is the one made by the
    // goal check. Only the shown goal adds to it; the hidden one closes without paying.
    const int64_t money = Player::Money();
    Settle();
    EXPECT_EQ(shown.goalState, GoalState::Rewarded);
    EXPECT_EQ(hidden.goalState, GoalState::Rewarded);
    EXPECT_EQ(Player::Money(), money + shown.Reward());
    // The silent closing has to be stored too, or the goal could come back when the game is
    // reopened.
    EXPECT_EQ(SaveManager::LoadGoalState("GoalFamily01"), static_cast<int>(GoalState::Rewarded));
}

TEST_F(GoalTest, WinningsGoalsAreMetWhenTheirTotalIsReached) {
    struct Case {
        const char* goal;
        int64_t roulette, slot;
        bool met;
    };
    // Both goals need 1000 from their own game. A slot total of 999 falls short even with 5000
    // from roulette, and 1000 from the slot does nothing for the roulette goal.
    for (const Case& c : {Case{"GoalSlot1", 0, 999, false}, Case{"GoalSlot1", 5000, 999, false}, Case{"GoalSlot1", 0, 1000, true},
                          Case{"GoalRoulette1", 0, 1000, false}, Case{"GoalRoulette1", 1000, 0, true}}) {
        SCOPED_TRACE(std::string(c.goal) + " " + std::to_string(c.roulette) + "/" + std::to_string(c.slot));
        Goal& goal = GoalOf(c.goal);
        // Goals keep their state between cases, so each case starts from Visible again.
        goal.goalState = GoalState::Visible;
        SaveManager::SaveRouletteSum(c.roulette);
        SaveManager::SaveSlotSum(c.slot);
        // The sums are written straight to the store, which announces no change, so the check is
        // asked for directly.
        Goals().CheckAllGoal();
        Settle();
        EXPECT_EQ(goal.goalState == GoalState::Complited, c.met);
    }
}

TEST_F(GoalTest, CollectingRevealsTheNextGoalsAndTheBadgeFollows) {
    // Declared before the subscription, so it outlives the callback that writes to it.
    bool badge = false;
    Subscription listening = GoalController::BadgeChanged.Join([&badge](bool shown) { badge = shown; });
    ItemsController::SetItem(&ItemOf("Cloth01"), true);
    Settle();
    Goal& first = GoalOf("GoalCloth01");
    Goal& next = GoalOf("GoalCloth02");
    ASSERT_EQ(first.goalState, GoalState::Complited);
    EXPECT_EQ(next.goalState, GoalState::Invisible);
    EXPECT_TRUE(badge);
    // Met once stays met, even when the character moves on (to a premium cloth that no goal names).
    ItemsController::SetItem(&ItemOf("ClothPremium1"), true);
    Settle();
    EXPECT_EQ(first.goalState, GoalState::Complited);

    const int64_t money = Player::Money();
    ASSERT_TRUE(Goals().Collect(first));
    // A second collection is refused at once, without waiting for a frame, so a quick double tap
    // pays once.
    EXPECT_FALSE(Goals().Collect(first));
    EXPECT_EQ(Player::Money(), money + first.Reward());
    EXPECT_EQ(first.goalState, GoalState::Rewarded);
    // The next goal is revealed inside Collect itself, while the badge is checked only after the
    // frames that follow.
    EXPECT_TRUE(next.listed);
    EXPECT_EQ(next.goalState, GoalState::Visible);
    Settle();
    EXPECT_FALSE(badge);
}

TEST_F(GoalTest, StatesAreStoredAndReadBackWithTheLife) {
    ItemsController::SetItem(&ItemOf("Cloth01"), true);
    Settle();
    ASSERT_TRUE(Goals().Collect(GoalOf("GoalCloth01")));
    Engine::Get().LoadScene("Game");
    Frames(2);
    EXPECT_EQ(GoalOf("GoalCloth01").goalState, GoalState::Rewarded);
    // Any state but Invisible will do: what matters is that the goal revealed by collecting stays
    // revealed after the reload.
    EXPECT_NE(GoalOf("GoalCloth02").goalState, GoalState::Invisible);
}

}  // namespace
}  // namespace ll::testing
