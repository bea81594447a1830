/*
 * Plays the daily and goals panels by tapping their buttons in the running scene, then compares
 * what the controllers hold with what the panels show. A test first sets up its state, such as a
 * moved clock or an item handed over, then runs frames so the scene catches up, then taps. Objects
 * are reached by path pattern, so renaming a node in the scene breaks these tests.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "catalogue/CatalogueFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rewards/DailyController.h"
#include "rewards/GoalController.h"
#include "views/rewards/GoalForm.h"

namespace ll::testing {
namespace {

class RewardPanelsTest : public CatalogueTest {
protected:
    // An ASSERT here leaves this helper alone, not the test: after a failed tap the calling test
    // carries on and its later checks may fail as well.
    void TapPath(const std::string& path) {
        Object& object = Find(path);
        ASSERT_TRUE(object.ActiveInHierarchy()) << path << " is hidden";
        ASSERT_TRUE(Engine::Get().Tap(object)) << path;
    }
};

TEST_F(RewardPanelsTest, AReadyDayIsPresentedAndCollectedByItsButton) {
    deviceClock->Set(DailyController::NextDateTime().AddSeconds(1));
    Frames(70);  // the once-a-second check sees it ready
    TapPath("**/DailyButton");
    Frames(30);
    Object& tile = Find("**/DailyPanel/**/Day1");
    EXPECT_GT(tile.rect.scale.y, 1.0F);
    TapPath("**/DailyPanel/**/Day1/GetButton");
    Frames(30);
    EXPECT_EQ(DailyController::Day(), 2);
    EXPECT_FLOAT_EQ(tile.rect.scale.y, 1.0F);  // sent back to its place
    EXPECT_TRUE(Find("**/DailyPanel/**/Day1/Collected").ActiveSelf());
    // The next day is marked, not presented as ready, and the panel says when it opens.
    EXPECT_TRUE(Find("**/DailyPanel/**/Day2/Next").ActiveSelf());
    EXPECT_FALSE(Find("**/DailyPanel/**/Day1/Next").ActiveSelf());
    EXPECT_FLOAT_EQ(Find("**/DailyPanel/**/Day2").rect.scale.y, 1.0F);
    EXPECT_FALSE(Find("**/DailyPanel/**/Day2/GetButton").ActiveSelf());
    const std::string status = Find("**/DailyPanel/Card/Status").GetComponent<Label>()->Text();
    // The expected countdown is worked out from the time left at this moment, so it matches only
    // while the label shows that same time.
    EXPECT_NE(status.find(DailyController::Countdown(DailyController::TimeLeft())), std::string::npos) << status;
    EXPECT_NE(status.find("2"), std::string::npos) << status;
}

TEST_F(RewardPanelsTest, ANewLifesFirstDayIsSaidToOpenTomorrow) {
    TapPath("**/DailyButton");
    Frames(70);
    const std::string status = Find("**/DailyPanel/Card/Status").GetComponent<Label>()->Text();
    EXPECT_NE(status.find("tomorrow"), std::string::npos) << status;
}

TEST_F(RewardPanelsTest, AGoalWhosePanelClosesDuringItsEffectIsStillPaid) {
    ItemsController::SetItem(&ItemOf("Cloth01"), true);
    Frames(2);
    TapPath("**/GoalsButton");
    Frames(30);
    // Read after the item is handed over, so that a change of money from SetItem cannot pass for
    // the goal's pay.
    const int64_t money = Player::Money();
    TapPath("**/GoalsPanel/**/GetButton");
    Frames(2);
    // Two frames after the tap the effect is still running; the payment must not depend on the
    // panel staying active.
    Find("**/GoalsPanel").SetActive(false);
    Frames(2);
    EXPECT_EQ(GoalController::Instance().Find("GoalCloth01")->goalState, GoalState::Rewarded);
    EXPECT_GT(Player::Money(), money);
}

TEST_F(RewardPanelsTest, AGoalOfOwningSomethingShowsThatThingsOwnPicture) {
    TapPath("**/GoalsButton");
    Frames(30);
    std::vector<GoalForm*> forms;
    Find("**/GoalsPanel").GetComponentsInChildren<GoalForm>(forms);
    const auto home = std::find_if(forms.begin(), forms.end(), [](const GoalForm* form) {
        // A form may hold no goal, hence the null check before its key is read.
        return form->goal != nullptr && form->goal->nameKey == "GoalHome01";
    });
    ASSERT_NE(home, forms.end());
    EXPECT_EQ((*home)->icon->picture, ItemOf("Home01").picture);
}

}  // namespace
}  // namespace ll::testing
