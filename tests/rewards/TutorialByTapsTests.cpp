#include <gtest/gtest.h>

#include "catalogue/CatalogueFixture.h"
#include "rewards/TutorController.h"

namespace ll::testing {
namespace {

// The guided first life played as a player plays it: every tap lands on the tutorial's own catchers,
// whose taps reach the controls under the hole.
class TutorialByTapsTest : public CatalogueTest {
protected:
    void PrepareLife() override { SaveManager::SaveTutorEnabled(true); }

    static const Tutor* Current() { return TutorController::Instance().Current(); }
    // One tap on what the step shows: the hole's catcher, or anywhere for a step that explains.
    void TapStep() {
        const char* catcher = Current()->needPart ? "**/Tutorial/Part" : "**/Tutorial/FullTransparent";
        Object* target = Engine::Get().Find(catcher);
        ASSERT_NE(target, nullptr) << "no " << catcher << " at " << Current()->name;
        ASSERT_TRUE(target->ActiveInHierarchy()) << catcher << " hidden at " << Current()->name;
        ASSERT_TRUE(Engine::Get().Tap(*target)) << Current()->name;
        Frames(40);
    }
    void PlayUntil(const std::string& step) {
        for (int taps = 0; taps < 80 && Current() != nullptr && Current()->name != step; ++taps) TapStep();
    }
};

TEST_F(TutorialByTapsTest, TapsLeadFromTheFirstStepToTheJobAndTheGoals) {
    Frames(30);
    for (int taps = 0; taps < 80 && TutorController::IsTutorialNow(); ++taps) TapStep();
    EXPECT_FALSE(TutorController::IsTutorialNow());
    ASSERT_NE(ItemsController::CurrentWork(), nullptr);
    EXPECT_EQ(ItemsController::CurrentWork()->CommonKey(), "Work101");
    ASSERT_NE(ItemsController::CurrentCloth(), nullptr);
    EXPECT_EQ(ItemsController::CurrentCloth()->CommonKey(), "Cloth01");
    EXPECT_TRUE(Find("**/GoalsPanel").ActiveSelf());
}

TEST_F(TutorialByTapsTest, AGameLeftOnTheWorkPageResumesWhereTheJobIsChosen) {
    Frames(30);
    PlayUntil("TutorWorkPick");
    ASSERT_EQ(Current()->name, "TutorWorkPick");
    Engine::Get().LoadScene("Game");
    Frames(30);
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->name, "TutorWorkTab");
    for (int taps = 0; taps < 80 && TutorController::IsTutorialNow(); ++taps) TapStep();
    ASSERT_NE(ItemsController::CurrentWork(), nullptr);
    EXPECT_EQ(ItemsController::CurrentWork()->CommonKey(), "Work101");
}

}  // namespace
}  // namespace ll::testing
