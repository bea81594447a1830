// Every page and panel at the largest text size: no text runs into another or is cut short.
#include <gtest/gtest.h>

#include <string>

#include "chance/Roulette.h"
#include "chance/SlotController.h"
#include "core/Player.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/ui/TextMeasure.h"
#include "shell/Settings.h"
#include "views/phone/MessageController.h"
#include "support/GameFixture.h"
#include "support/ScreenChecks.h"

namespace ll::testing {
namespace {

// Drives the real game scene at text size 150 and looks for texts that overlap or are cut off.
// Control goes from tab to tab, through the life categories, then into the item panel, finances,
// settings and both games. Each stop is reached by a tap or a direct Show call, given frames to
// settle, and then scanned. The scan adds one failure per finding without stopping, so a single
// run reports the faults of the whole walk.
class LargeText : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        Settings::Instance().ClickTextSize(150);
        Frames(2);
    }
    void TearDown() override {
        // The text scale is static and outlives the scene, so it goes back to 1 here; otherwise
        // later tests in the same process would measure enlarged text.
        TextMeasurer::SetScale(1.0F);
        GameSceneTest::TearDown();
    }

    // A failed ASSERT leaves only this helper, not the calling test, so the walk goes on and later
    // failures may merely follow from an earlier missed tap.
    void Tap(const std::string& pattern) {
        Object* object = Engine::Get().Find(pattern);
        ASSERT_NE(object, nullptr) << pattern;
        ASSERT_TRUE(Engine::Get().Tap(*object)) << pattern;
        Frames(40);
    }

    static bool MessageBubbleShown() {
        const Object* bubble = Engine::Get().Find("**/MessageController/MessageBubble");
        return bubble != nullptr && bubble->ActiveInHierarchy() && bubble->WorldAlpha() > 0.0F;
    }

    // The message bubble comes and goes over whatever page is open; the pages are looked at without it.
    static void ExpectReadable(const std::string& where) {
        // Closing one message may bring up another, so up to five are dismissed, with 30 frames
        // after each. The limit keeps a bubble that never goes away from hanging the test.
        for (int tries = 0; tries < 5 && MessageBubbleShown(); ++tries) {
            MessageController::CloseMessage();
            Frames(30);
        }
        for (const std::string& overlap : ScreenChecks::OverlappingTexts()) ADD_FAILURE() << where << ": " << overlap;
        for (const std::string& cut : ScreenChecks::ClippedTexts()) ADD_FAILURE() << where << ": " << cut;
    }
};

TEST_F(LargeText, EveryPageAndPanelIsReadable) {
    Player::SetDateBirth(Player::DateCurrent().AddYears(-30));  // old enough for both games
    for (const char* tab : {"Shop", "Work", "Life", "Phone", "Games"}) {
        Tap(std::string("Canvas/TabBar/") + tab + "/Button");
        ExpectReadable(tab);
    }
    for (const char* category : {"Clothes", "Cars", "Homes", "Food", "Family", "Pets", "Studies", "Health", "Mood"}) {
        // Each round starts again from the Life tab, because the previous category may have left
        // its own page open over the category buttons.
        Tap("Canvas/TabBar/Life/Button");
        Tap(std::string("**/Categories/") + category + "/Button");
        ExpectReadable(category);
    }
    Tap("Canvas/TabBar/Life/Button");
    Tap("**/Categories/Clothes/Button");
    Tap("**/Cloth01");
    ExpectReadable("the item panel");
    Tap("Canvas/TabBar/Life/Button");
    Tap("**/StatusBar/Money");
    ExpectReadable("the finances");
    Tap("**/FinancesTab/**/CloseButton");
    Tap("**/StatusBar/SettingsButton");
    ExpectReadable("the settings");
    Tap("**/Settings/**/CloseButton");
    Roulette::Instance().Show();
    Frames(30);
    ExpectReadable("the roulette");
    Roulette::Instance().Close();
    SlotController::Instance().Show();
    Frames(30);
    ExpectReadable("the slot machine");
}

}  // namespace
}  // namespace ll::testing
