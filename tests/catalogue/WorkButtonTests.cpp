/*
 * Follows the badge of the work button, which shows while the job after the current one can be
 * taken. The tests change possessions, jobs and months through ItemsController and read the badge
 * at once, without running a frame, so the refresh has to come from the events those calls raise.
 */
#include <gtest/gtest.h>

#include "CatalogueFixture.h"
#include "engine/Object.h"
#include "views/catalogue/WorkButton.h"

namespace ll {
namespace {

class WorkButtonTest : public testing::CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        Object& button = Engine::Get().ActiveScene()->Root().AddChild("WorkButton");
        badge = &button.AddChild("Notification");
        button.AddComponent<WorkButton>().notification = badge;
        Frames(1);
    }
    Object* badge = nullptr;
};

TEST_F(WorkButtonTest, TheBadgeShowsWhileTheNextJobCanBeTaken) {
    // Without a job the next one is the first of the career, which needs clothes, a home and food.
    EXPECT_FALSE(badge->ActiveSelf());
    EXPECT_EQ(WorkButton::NextWork(), Items().Works.front());
    ItemsController::SetItem(&ItemOf("Cloth01"), true);
    ItemsController::SetItem(&ItemOf("Home01"), true);
    EXPECT_FALSE(badge->ActiveSelf());
    ItemsController::SetItem(&ItemOf("Food01"), true);
    EXPECT_TRUE(badge->ActiveSelf()) << "refreshed by the possession events";

    ItemsController::SetWork(&WorkOf("Work101"), true);
    EXPECT_FALSE(badge->ActiveSelf()) << "Work102 needs months in Work101";
    // Writing exp directly raises no event, so the badge can change only with the month tick that
    // follows.
    WorkOf("Work101").exp = 3;
    ItemsController::MonthTick();
    EXPECT_TRUE(badge->ActiveSelf()) << "refreshed by the month's money";

    // With a side job its own next job counts.
    ItemsController::SetWork(&WorkOf("Work111"), true);
    EXPECT_EQ(WorkButton::NextWork(), WorkOf("Work111").nextWork);
}

TEST_F(WorkButtonTest, ADisabledButtonStillFollowsJobChanges) {
    ItemsController::SetItem(&ItemOf("Cloth01"), true);
    ItemsController::SetItem(&ItemOf("Home01"), true);
    ItemsController::SetItem(&ItemOf("Food01"), true);
    ASSERT_TRUE(badge->ActiveSelf());
    // Disabling the component must not end its subscriptions: taking Work101 makes Work102 the
    // next job, which still lacks its months, and the badge has to go out.
    badge->Parent()->GetComponent<WorkButton>()->SetEnabled(false);
    ItemsController::SetWork(&WorkOf("Work101"), true);
    EXPECT_FALSE(badge->ActiveSelf());
}

}  // namespace
}  // namespace ll
