/*
 * Runs the guided tutorial by calling its controller directly, without taps on the screen. The
 * switch is saved before the life starts, and the tests then click through the steps, giving each
 * click frames to take effect. They check where a reopened game resumes, what the running tutorial
 * holds back, such as other messages and worsening food, and when the later slot chain begins.
 */
#include <gtest/gtest.h>

#include "catalogue/CatalogueFixture.h"
#include "core/TimeController.h"
#include "rewards/TutorController.h"
#include "views/phone/MessageController.h"

namespace ll::testing {
namespace {

class TutorialTest : public CatalogueTest {
protected:
    // Has to be stored before the life is started, which is when the tutorial looks at it.
    void PrepareLife() override { SaveManager::SaveTutorEnabled(true); }

    static TutorController& Guide() { return TutorController::Instance(); }
    // Gives "none" when no step is running, so comparisons need no null check.
    static std::string CurrentName() { return Guide().Current() != nullptr ? Guide().Current()->name : "none"; }
    // Taps on through the current step: each of its texts, or once when it has none.
    void GoOn() {
        // A step with three texts takes three clicks, one without texts still takes one. The
        // number is fixed before the loop because the last click may already change the current
        // step.
        const size_t taps = std::max<size_t>(1, Guide().Current()->phrazeKeys.size());
        for (size_t i = 0; i < taps; ++i) {
            Guide().ClickNext();
            Frames(40);
        }
    }
    void Reopen() {
        Engine::Get().LoadScene("Game");
        Frames(30);
    }
};

TEST_F(TutorialTest, ANewLifeStartsAtTheFirstStepAndResumesAtTheFirstOpenOne) {
    Frames(30);
    ASSERT_EQ(CurrentName(), "TutorHello");
    EXPECT_TRUE(TutorController::IsTutorialNow());
    while (CurrentName() != "TutorClothesPick") GoOn();
    // Left while the clothes panel is open: the panel is gone on return, so the step that opens it comes back.
    Reopen();
    EXPECT_EQ(CurrentName(), "TutorClothesOpen");
    EXPECT_TRUE(Guide().Find("TutorVitals")->IsCompleted);
    EXPECT_FALSE(Guide().Find("TutorClothesOpen")->IsCompleted);
}

TEST_F(TutorialTest, OtherMessagesKeepQuietWhileAStepRuns) {
    Frames(30);
    ASSERT_TRUE(TutorController::IsTutorialNow());
    // The second argument marks a message as the guide's own; without it the text is refused while
    // a step runs.
    MessageController::ShowMessage("Not now", false);
    EXPECT_NE(MessageController::Text(), "Not now");
    MessageController::ShowMessage("From the guide", true);
    EXPECT_EQ(MessageController::Text(), "From the guide");
}

TEST_F(TutorialTest, FoodMayWorsenOnlyOnceTheTutorialHasTaughtIt) {
    Frames(30);
    EXPECT_FALSE(TutorController::CanDebuffFood());
    while (CurrentName() != "TutorFoodOpen") GoOn();
    EXPECT_TRUE(TutorController::CanDebuffFood());
}

TEST_F(TutorialTest, TheWholeFirstLifeIsGuidedToTheJobAndTheGoals) {
    Frames(30);
    // The guard ends the loop after sixty steps, so a tutorial that stops advancing fails the next
    // check instead of hanging.
    for (int guard = 0; guard < 60 && TutorController::IsTutorialNow(); ++guard) GoOn();
    EXPECT_FALSE(TutorController::IsTutorialNow());
    ASSERT_NE(ItemsController::CurrentWork(), nullptr);
    EXPECT_EQ(ItemsController::CurrentWork()->CommonKey(), "Work101");
    ASSERT_NE(ItemsController::CurrentStudy1(), nullptr);
    EXPECT_EQ(ItemsController::CurrentStudy1()->CommonKey(), "Study01");
    EXPECT_TRUE(Guide().TutorLast->IsCompleted);
    EXPECT_EQ(Prefs::GetInt(SaveManager::KEY_TutorComplete), 1);
    // The same kind of message that was refused during a step is shown again once the tutorial is
    // over.
    MessageController::ShowMessage("Back to normal", false);
    EXPECT_EQ(MessageController::Text(), "Back to normal");
}

TEST_F(TutorialTest, TheSlotChainWaitsForTheAgeAndSkipsItsIntroductionAfterAWin) {
    // Marks every step outside the slot chain as done in the store; the reload that follows makes
    // the controller read this.
    for (const Tutor& step : Guide().Tutors()) {
        if (!step.isSlot) SaveManager::SaveTutorCompleted(step.tutorSaveKey, true);
    }
    Reopen();
    EXPECT_EQ(CurrentName(), "none");
    // The chain is considered when a day changes, so the event is raised by hand, first while the
    // age is too low and again once it is reached.
    TimeController::DayChanged.Raise();
    Frames(5);
    EXPECT_EQ(CurrentName(), "none");  // still too young
    // One day past the birthday on which the minimum age is reached.
    Player::SetDateCurrent(Player::DateBirth().AddYears(Guide().slotMinAge).AddDays(1));
    // A stored win makes the chain pass over TutorSlot1 and begin at its NextBigTutor.
    SaveManager::SaveSlotSum(500);
    TimeController::DayChanged.Raise();
    Frames(5);
    EXPECT_EQ(CurrentName(), Guide().TutorSlot1->NextBigTutor->name);
}

// The same life with the switch stored as off: no step may appear, and food may worsen from the
// start.
class TutorialOffTest : public CatalogueTest {
protected:
    void PrepareLife() override { SaveManager::SaveTutorEnabled(false); }
};

TEST_F(TutorialOffTest, ALifeWithTheSwitchOffNeverShowsAStep) {
    Frames(60);
    EXPECT_FALSE(TutorController::IsTutorialNow());
    EXPECT_EQ(TutorController::Instance().Current(), nullptr);
    EXPECT_TRUE(TutorController::CanDebuffFood());
}

}  // namespace
}  // namespace ll::testing
