/*
 * Drives the guided first life by calling the controller's ClickNext instead of tapping the
 * screen, and checks which step is current, what the rest of the game may do meanwhile and where
 * the texts stand. GoOn passes one step and Reopen loads the scene again, so that the guide has to
 * resume from saved progress. Frames run after both, because the checks look at the settled scene.
 */
#include <gtest/gtest.h>

#include "catalogue/CatalogueFixture.h"
#include "core/TimeController.h"
#include "rewards/TutorController.h"
#include "support/ScreenChecks.h"
#include "views/phone/MessageController.h"

namespace ll::testing {
namespace {

class TutorialTest : public CatalogueTest {
protected:
    void PrepareLife() override { SaveManager::SaveTutorEnabled(true); }

    static TutorController& Guide() { return TutorController::Instance(); }
    // Gives a word instead of a null pointer, so that comparisons work without a step and a
    // failure prints something readable.
    static std::string CurrentName() { return Guide().Current() != nullptr ? Guide().Current()->name : "none"; }
    // Taps on through the current step: each of its texts, or once when it has none.
    void GoOn() {
        // Needs a current step. The count is taken before the first click, because the last one
        // moves on to another step: three texts take three clicks, no text still takes one.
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
    // The vitals step stays completed, while the step that opens the panel counts as open again.
    // That makes it the first open one on return.
    EXPECT_TRUE(Guide().Find("TutorVitals")->IsCompleted);
    EXPECT_FALSE(Guide().Find("TutorClothesOpen")->IsCompleted);
}

TEST_F(TutorialTest, TheVitalsStepHighlightsHealthAndMoodAlike) {
    Frames(30);
    while (CurrentName() != "TutorVitals") GoOn();
    Frames(10);
    const Rect highlight = Find("**/Tutorial/Tap").WorldRect();
    // Edges count as inside: a control exactly as large as the highlight passes.
    const auto inside = [&](const Rect& r) {
        return r.x >= highlight.x && r.y >= highlight.y && r.x + r.w <= highlight.x + highlight.w &&
               r.y + r.h <= highlight.y + highlight.h;
    };
    for (const char* vital : {"**/StatusBar/**/Health", "**/StatusBar/**/Mood"}) {
        EXPECT_TRUE(inside(Find(vital).WorldRect())) << vital << " is outside the highlight";
    }
}

TEST_F(TutorialTest, OtherMessagesKeepQuietWhileAStepRuns) {
    Frames(30);
    ASSERT_TRUE(TutorController::IsTutorialNow());
    // The second argument decides: with false the text is dropped while a step runs, with true it
    // gets through.
    MessageController::ShowMessage("Not now", false);
    EXPECT_NE(MessageController::Text(), "Not now");
    MessageController::ShowMessage("From the guide", true);
    EXPECT_EQ(MessageController::Text(), "From the guide");
}

TEST_F(TutorialTest, FoodMayWorsenOnlyOnceTheTutorialHasTaughtIt) {
    Frames(30);
    EXPECT_FALSE(TutorController::CanDebuffFood());
    while (CurrentName() != "TutorFoodOpen") GoOn();
    // Reaching the step is enough; it is still the current one here.
    EXPECT_TRUE(TutorController::CanDebuffFood());
}

TEST_F(TutorialTest, TheWholeFirstLifeIsGuidedToTheJobAndTheGoals) {
    Frames(30);
    // The bound makes a guide that never ends fail at the next check instead of hanging the run.
    for (int guard = 0; guard < 60 && TutorController::IsTutorialNow(); ++guard) GoOn();
    EXPECT_FALSE(TutorController::IsTutorialNow());
    ASSERT_NE(ItemsController::CurrentWork(), nullptr);
    EXPECT_EQ(ItemsController::CurrentWork()->CommonKey(), "Work101");
    ASSERT_NE(ItemsController::CurrentStudy1(), nullptr);
    EXPECT_EQ(ItemsController::CurrentStudy1()->CommonKey(), "Study01");
    EXPECT_TRUE(Guide().TutorLast->IsCompleted);
    EXPECT_EQ(Prefs::GetInt(SaveManager::KEY_TutorComplete), 1);
    MessageController::ShowMessage("Back to normal", false);
    EXPECT_EQ(MessageController::Text(), "Back to normal");
}

TEST_F(TutorialTest, TheSlotChainWaitsForTheAgeAndSkipsItsIntroductionAfterAWin) {
    // Marks the steps outside the slot chain as done straight in the save; the reload below makes
    // the guide start from those marks.
    for (const Tutor& step : Guide().Tutors()) {
        if (!step.isSlot) SaveManager::SaveTutorCompleted(step.tutorSaveKey, true);
    }
    Reopen();
    EXPECT_EQ(CurrentName(), "none");
    TimeController::DayChanged.Raise();
    Frames(5);
    EXPECT_EQ(CurrentName(), "none");  // still too young
    // One day past the birthday that gives the minimum age. With a minimum of 20 and a birth on 1
    // March 2000 this is 2 March 2020. The chain is looked at again when DayChanged is raised, so
    // the date has to be set first.
    Player::SetDateCurrent(Player::DateBirth().AddYears(Guide().slotMinAge).AddDays(1));
    // A sum above 0 stands for an earlier win, so the chain opens at the step after TutorSlot1.
    // The next test saves no sum and gets TutorSlot1 itself.
    SaveManager::SaveSlotSum(500);
    TimeController::DayChanged.Raise();
    Frames(5);
    EXPECT_EQ(CurrentName(), Guide().TutorSlot1->NextBigTutor->name);
}

TEST_F(TutorialTest, TheSlotLessonsTextsLeaveThePlayButtonAndTheStepsControlInSight) {
    for (const Tutor& step : Guide().Tutors()) {
        if (!step.isSlot) SaveManager::SaveTutorCompleted(step.tutorSaveKey, true);
    }
    Reopen();
    Player::SetDateCurrent(Player::DateBirth().AddYears(Guide().slotMinAge).AddDays(1));
    TimeController::DayChanged.Raise();
    Frames(5);
    ASSERT_EQ(Guide().Current(), Guide().TutorSlot1);
    // Touching edges do not count as overlap: spans 0 to 10 and 10 to 20 give false, as 10 < 10
    // fails.
    const auto overlaps = [](const Rect& a, const Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    // The first step points at the games' tab: its text keeps clear of the tab.
    const Rect tab = Engine::Get().Find("Canvas/TabBar/Games/Button")->WorldRect();
    // Without an active message the overlap check below would prove nothing.
    ASSERT_TRUE(MessageController::IsActive());
    EXPECT_FALSE(overlaps(Engine::Get().Find("**/MessageBubble")->WorldRect(), tab));
    GoOn();
    Frames(40);
    ASSERT_NE(Guide().Current(), nullptr);
    ASSERT_TRUE(Guide().Current()->isSlot);
    // The next speaks over the games page: its hint covers neither game's Play button.
    const Object& hint = *Engine::Get().Find("**/Tutorial/SlotHint");
    ASSERT_TRUE(hint.ActiveInHierarchy());
    // Counts the buttons compared, since a walk that met none would otherwise pass without a
    // single check.
    int buttons = 0;
    ScreenChecks::Walk([&](Object& object) {
        if (object.Name() != "OpenButton" || !object.IsInteractable()) return;
        ++buttons;
        EXPECT_FALSE(overlaps(hint.WorldRect(), object.WorldRect()))
            << object.Path() << " y " << object.WorldRect().y << " hint y " << hint.WorldRect().y;
    });
    EXPECT_EQ(buttons, 2) << "the roulette's and the slot's";
}

// Differs from TutorialTest's set-up just in the value saved for the switch.
class TutorialOffTest : public CatalogueTest {
protected:
    void PrepareLife() override { SaveManager::SaveTutorEnabled(false); }
};

TEST_F(TutorialOffTest, ALifeWithTheSwitchOffNeverShowsAStep) {
    Frames(60);
    EXPECT_FALSE(TutorController::IsTutorialNow());
    EXPECT_EQ(TutorController::Instance().Current(), nullptr);
    // With no guide to teach it, food may worsen from the start.
    EXPECT_TRUE(TutorController::CanDebuffFood());
}

}  // namespace
}  // namespace ll::testing
