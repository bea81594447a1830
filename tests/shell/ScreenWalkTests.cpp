// Every page and panel of the game screen, looked at with the bubbles up: the message, the
// character's thought and the parrot's phrase must leave every control a finger could reach
// still within reach.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/Catalogue.h"
#include "catalogue/ItemsController.h"
#include "chance/Roulette.h"
#include "chance/SlotController.h"
#include "core/Player.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "shell/Theme.h"
#include "views/phone/MessageController.h"
#include "views/phone/PhrazeController.h"
#include "views/phone/PlayerSpeechController.h"
#include "support/GameFixture.h"
#include "support/ScreenChecks.h"

namespace ll::testing {
namespace {

class ScreenWalk : public GameSceneTest {
protected:
    void PrepareLife() override {}

    static PhrazeController* Remarks() {
        Object* card = Engine::Get().Find("Canvas/Pages/SubTabs/HealthMoodPanel/Content/Card");
        return card != nullptr && card->ActiveInHierarchy() ? card->GetComponent<PhrazeController>() : nullptr;
    }

    static void ShowBubbles() {
        if (PhrazeController* remarks = Remarks()) remarks->Open(Stat::Health);
        MessageController::ShowMessage("A long message that wraps over two lines of the bubble, as the longest ones do", false);
        MessageController::Instance().ShowParrotPhrase();
        if (auto* speaker = Engine::Get().Find("**/LifePage/Stage")->GetComponent<PlayerSpeechController>()) speaker->Speech();
        Frames(30);
    }

    static void HideBubbles() {
        if (PhrazeController* remarks = Remarks()) remarks->Close();
        MessageController::CloseMessage();
        MessageController::CloseMessageParrot();
        if (auto* speaker = Engine::Get().Find("**/LifePage/Stage")->GetComponent<PlayerSpeechController>())
            speaker->CloseSpeech();
        Frames(30);
    }

    // The controls in reach with no bubble up must stay in reach with all of them up, and the
    // message must find a place clear of them.
    void ExpectBubblesCoverNothing(const std::string& where) {
        HideBubbles();
        const std::vector<Object*> controls = ScreenChecks::ReachableControls();
        ASSERT_FALSE(controls.empty()) << where;
        std::vector<const Object*> headings;
        ScreenChecks::Walk([&headings](Object& object) {
            const Label* label = object.GetComponent<Label>();
            if (label != nullptr && label->IsLive() && label->fontSize >= Theme::Type::Heading && !label->PlainText().empty() &&
                Engine::Get().OutOfSight(object).empty()) {
                headings.push_back(&object);
            }
        });
        ShowBubbles();
        for (const std::string& covered : ScreenChecks::Covered(controls)) ADD_FAILURE() << where << ": " << covered;
        // Taps pass through the message, but the eye does not: it hides no control, and no title.
        const Rect message = MessageController::Instance().message.object->WorldRect();
        const Vec2 screen = Engine::Get().screenSize;
        // (The status bar's readouts may wait those few seconds: it is always on screen.)
        const Object* statusBar = Engine::Get().Find("Canvas/StatusBar");
        const auto inStatusBar = [statusBar](const Object* object) {
            for (const Object* up = object; up != nullptr; up = up->Parent()) {
                if (up == statusBar) return true;
            }
            return false;
        };
        for (const Object* control : controls) {
            const Rect rect = control->WorldRect();
            if (inStatusBar(control)) continue;
            if (rect.w * rect.h < screen.x * screen.y / 4.0F && Overlap(message, rect)) {
                ADD_FAILURE() << where << ": the message lies over " << control->Path();
            }
        }
        for (const Object* heading : headings) {
            if (!inStatusBar(heading) && Overlap(message, heading->WorldRect()))
                ADD_FAILURE() << where << ": the message lies over the title " << heading->Path();
        }
    }

    static bool Overlap(const Rect& a, const Rect& b) {
        return a.x + 1 < b.x + b.w && b.x + 1 < a.x + a.w && a.y + 1 < b.y + b.h && b.y + 1 < a.y + a.h;
    }
};

TEST_F(ScreenWalk, NoBubbleCoversAControlOnAnyPageOrPanel) {
    Player::SetDateBirth(Player::DateCurrent().AddYears(-30));  // old enough for both games
    ScreenChecks::EveryPage([this](const std::string& where) { ExpectBubblesCoverNothing(where); });
    ASSERT_TRUE(ScreenChecks::Tap("**/Categories/Clothes/Button"));
    ASSERT_TRUE(ScreenChecks::Tap("**/Cloth01"));
    ExpectBubblesCoverNothing("the item panel");

    ASSERT_TRUE(ScreenChecks::Tap("Canvas/TabBar/Life/Button"));
    Roulette::Instance().Show();
    Frames(30);
    ExpectBubblesCoverNothing("the roulette");
    Roulette::Instance().Close();
    SlotController::Instance().Show();
    Frames(30);
    ExpectBubblesCoverNothing("the slot machine");
    SlotController::Instance().PressAskDown();
    Frames(60);
    ExpectBubblesCoverNothing("the slot's rules");
    SlotController::Instance().Close();
    Frames(30);
    ScreenChecks::EveryPanel([this](const std::string& where) { ExpectBubblesCoverNothing(where); });
}

TEST_F(ScreenWalk, AMessageMovesOffAPanelOpenedUnderIt) {
    for (int i = 0; i < 10 && MessageController::IsActive(); ++i) {
        MessageController::CloseMessage();
        Frames(40);
    }
    // The shop leaves the place under the status bar free; the family panel's title comes there.
    ASSERT_TRUE(ScreenChecks::Tap("Canvas/TabBar/Shop/Button"));
    MessageController::ShowMessage("A message shown in the shop", false);
    Frames(30);
    ASSERT_TRUE(ScreenChecks::Tap("Canvas/TabBar/Life/Button"));
    ASSERT_TRUE(ScreenChecks::Tap("**/Categories/Family/Button"));
    Frames(40);
    ASSERT_TRUE(MessageController::IsActive());
    const Rect message = MessageController::Instance().message.object->WorldRect();
    for (const char* part : {"CloseButton", "TitleFamily"}) {
        const Object* shown = Engine::Get().Find(std::string("**/FamilyPanel/Content/Card/") + part);
        ASSERT_NE(shown, nullptr) << part;
        EXPECT_FALSE(Overlap(message, shown->WorldRect())) << "the message lies over the panel's " << part;
    }
}

TEST_F(ScreenWalk, TheStagesFamilyPetsAndCarEachStandOnASpotOfTheirOwn) {
    // The home stands behind them all; the others once piled up on one spot beside the character.
    for (const char* key : {"Family03", "Cat1", "Dog1", "Car03", "Home05"}) {
        ItemsController::SetItem(ItemsController::Instance().Records().FindItem(key), true);
    }
    Frames(5);
    // (The character is left out: the box of its figure is wider than the figure.)
    const char* const things[] = {"Family", "Cat", "Dog", "Car"};
    for (size_t i = 0; i < std::size(things); ++i) {
        const Object& a = *Engine::Get().Find(std::string("**/LifePage/Stage/") + things[i]);
        ASSERT_TRUE(a.ActiveInHierarchy()) << things[i];
        for (size_t j = i + 1; j < std::size(things); ++j) {
            const Rect ra = a.WorldRect();
            const Rect rb = Engine::Get().Find(std::string("**/LifePage/Stage/") + things[j])->WorldRect();
            const float across = std::max(0.0F, std::min(ra.x + ra.w, rb.x + rb.w) - std::max(ra.x, rb.x));
            const float down = std::max(0.0F, std::min(ra.y + ra.h, rb.y + rb.h) - std::max(ra.y, rb.y));
            const float smaller = std::min(ra.w * ra.h, rb.w * rb.h);
            EXPECT_LT(across * down, smaller * 0.2F) << things[i] << " and " << things[j] << " share a spot";
        }
    }
}

}  // namespace
}  // namespace ll::testing
