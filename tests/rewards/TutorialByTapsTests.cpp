#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/CatalogueFixture.h"
#include "core/TimeController.h"
#include "engine/ui/Label.h"
#include "rewards/TutorController.h"
#include "shell/SubTab.h"
#include "shell/Theme.h"
#include "support/ScreenChecks.h"
#include "views/phone/MessageController.h"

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
    // What the step leaves on the screen under the tutorial's veil: the controls a finger would
    // reach there but for the dimming (a list's viewport or a catcher over the page is no such
    // control, only what it holds) and the titles shown at heading size.
    struct Beneath {
        std::vector<Object*> controls;
        std::vector<Object*> titles;
    };
    static Beneath WhatTheVeilLeaves() {
        Object& veil = Find("**/TutorialCanvas/Tutorial");
        veil.SetActive(false);
        Beneath beneath;
        const Vec2 screen = Engine::Get().screenSize;
        for (Object* control : ScreenChecks::ReachableControls()) {
            const Rect rect = control->WorldRect();
            if (rect.w * rect.h < screen.x * screen.y / 4.0F) beneath.controls.push_back(control);
        }
        ScreenChecks::Walk([&beneath](Object& object) {
            const Label* label = object.GetComponent<Label>();
            if (label != nullptr && label->IsLive() && label->fontSize >= Theme::Type::Heading && !label->PlainText().empty() &&
                Engine::Get().OutOfSight(object).empty()) {
                beneath.titles.push_back(&object);
            }
        });
        veil.SetActive(true);
        return beneath;
    }
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.x + 1 < b.x + b.w && b.x + 1 < a.x + a.w && a.y + 1 < b.y + b.h && b.y + 1 < a.y + a.h;
    }
    static bool Within(const Object& object, const Object* holder) {
        for (const Object* up = &object; up != nullptr; up = up->Parent()) {
            if (up == holder) return true;
        }
        return false;
    }
    // The guide and the step's text stand over none of it. (The text may lie over the status bar,
    // as an ordinary message may: its readouts are always on screen.)
    void ExpectTheStepCoversNothing() {
        ASSERT_NE(Current(), nullptr);
        const std::string step = Current()->name;
        const Beneath beneath = WhatTheVeilLeaves();
        const Object& man = Find("**/Tutorial/Man");
        const Object& hint = Find("**/Tutorial/SlotHint");
        const Object& message = *MessageController::Instance().message.object;
        const Object* statusBar = Engine::Get().Find("Canvas/StatusBar");
        const auto look = [&](const Object& cover, const char* what, const std::vector<Object*>& shown, const char* kind) {
            if (!cover.ActiveInHierarchy()) return;
            for (const Object* thing : shown) {
                if (&cover == &message && Within(*thing, statusBar)) continue;
                if (Overlap(cover.WorldRect(), thing->WorldRect())) {
                    ADD_FAILURE() << step << ": the " << what << " lies over the " << kind << " " << thing->Path();
                }
            }
        };
        look(man, "guide", beneath.controls, "control");
        look(man, "guide", beneath.titles, "title");
        look(message, "message", beneath.controls, "control");
        look(message, "message", beneath.titles, "title");
        look(hint, "slot's hint", beneath.controls, "control");
        look(hint, "slot's hint", beneath.titles, "title");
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

TEST_F(TutorialByTapsTest, NeitherTheGuideNorTheTextOfAStepCoversAControlOrATitle) {
    Frames(30);
    for (int taps = 0; taps < 80 && TutorController::IsTutorialNow(); ++taps) {
        ExpectTheStepCoversNothing();
        TapStep();
    }
    // Then the boosts, once the goals are closed.
    ASSERT_TRUE(ScreenChecks::Tap("**/GoalsPanel/**/CloseButton"));
    Frames(400);
    ASSERT_NE(Current(), nullptr);
    for (int taps = 0; taps < 20 && Current() != nullptr; ++taps) {
        ExpectTheStepCoversNothing();
        TapStep();
    }
    // And the games, once the life is old enough for them and the list the boosts left open is closed.
    SubTab::Instance().Hide();
    Frames(60);
    Player::SetDateCurrent(Player::DateBirth().AddYears(TutorController::Instance().slotMinAge).AddDays(1));
    TimeController::DayChanged.Raise();
    Frames(40);
    ASSERT_EQ(Current(), TutorController::Instance().TutorSlot1);
    for (int taps = 0; taps < 20 && Current() != nullptr; ++taps) {
        ExpectTheStepCoversNothing();
        TapStep();
    }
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
