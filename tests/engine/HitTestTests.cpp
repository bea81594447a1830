/*
 * Checks which object a tap at a given point reaches and what keeps it from others. Each test
 * builds a small tree of rectangles, then asks the engine directly or sends taps and reads the
 * recorded button names. Canvas sort order decides first, then the later sibling wins, and a hit
 * object without a button of its own hands the tap to a tappable ancestor.
 */
#include <gtest/gtest.h>

#include "UiSceneFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

namespace ll {

class HitTestTest : public UiSceneFixture {
protected:
    // The handler captures the name by value, since the parameter is gone by the time a tap
    // arrives. The order of names in taps is the order of the winners.
    Object& ButtonAt(Object& parent, const std::string& name, Rect r) {
        Object& object = Box(parent, name, r);
        object.AddComponent<Button>([this, name] { taps.push_back(name); });
        return object;
    }
    std::vector<std::string> taps;
};

TEST_F(HitTestTest, TopmostSiblingWinsAndMovingToTopChangesTheWinner) {
    Object& under = ButtonAt(*canvasObject, "Under", {0, 0, 200, 200});
    ButtonAt(*canvasObject, "Over", {100, 100, 200, 200});
    // Under covers 0 to 200 and Over 100 to 300 on both axes, so (150, 150) lies in both and (50,
    // 50) only in Under.
    EXPECT_TRUE(Engine::Get().TapAt({150, 150}));
    EXPECT_TRUE(Engine::Get().TapAt({50, 50}));
    under.SetAsLastSibling();
    EXPECT_TRUE(Engine::Get().TapAt({150, 150}));
    EXPECT_EQ(taps, (std::vector<std::string>{"Over", "Under", "Under"}));
}

TEST_F(HitTestTest, APanelWithATapTargetImageBlocksWhatLiesBelow) {
    ButtonAt(*canvasObject, "Below", {0, 0, 500, 500});
    Object& panel = Box(*canvasObject, "Panel", {0, 0, 300, 300});
    Object& decoration = Box(*canvasObject, "Decoration", {0, 0, 500, 100});
    decoration.AddComponent<Image>();  // not a tap target: taps go through
    panel.AddComponent<Image>().raycastTarget = true;

    // The panel's image takes the hit, and the panel has no button, so the result is null rather
    // than Below. At (400, 50) the point is outside the panel.
    EXPECT_EQ(Engine::Get().HitTest({50, 50}), nullptr);
    EXPECT_EQ(Engine::Get().HitTest({400, 50})->Name(), "Below");
}

TEST_F(HitTestTest, ChildOfATappableCardTapsTheCard) {
    Object& card = ButtonAt(*canvasObject, "Card", {0, 0, 400, 400});
    Object& icon = Box(card, "Icon", {10, 10, 100, 100});
    icon.AddComponent<Image>().raycastTarget = true;
    EXPECT_EQ(Engine::Get().HitTest({50, 50}), &card);
}

TEST_F(HitTestTest, MaskClipsTapsOnChildrenOutsideIt) {
    Object& viewport = Box(*canvasObject, "Viewport", {0, 0, 300, 300});
    viewport.AddComponent<Mask>();
    ButtonAt(viewport, "Row", {0, 200, 300, 200});  // half of it hangs below the viewport
    // Row spans y 200 to 400 and the viewport ends at 300, so 250 is inside both and 350 only in
    // the clipped part.
    EXPECT_EQ(Engine::Get().HitTest({50, 250})->Name(), "Row");
    EXPECT_EQ(Engine::Get().HitTest({50, 350}), nullptr);
}

TEST_F(HitTestTest, FadeGroupGatesTapsOnItsSubtree) {
    ButtonAt(*canvasObject, "Below", {0, 0, 500, 500});
    Object& window = Box(*canvasObject, "Window", {0, 0, 500, 500});
    auto& fade = window.AddComponent<FadeGroup>();
    ButtonAt(window, "Ok", {0, 0, 200, 200});

    fade.interactable = false;  // taps stop at the window, nothing gets them
    EXPECT_FALSE(Engine::Get().TapAt({50, 50}));
    fade.interactable = true;
    fade.blocksTaps = false;  // the window is looked through
    EXPECT_TRUE(Engine::Get().TapAt({50, 50}));
    fade.blocksTaps = true;
    fade.SetAlpha(0.0F);  // fully faded out: invisible things take no taps
    EXPECT_TRUE(Engine::Get().TapAt({50, 50}));
    fade.SetAlpha(1.0F);
    EXPECT_TRUE(Engine::Get().TapAt({50, 50}));
    // Four taps leave three names: the one sent while interactable was false reached neither Ok
    // nor Below.
    EXPECT_EQ(taps, (std::vector<std::string>{"Below", "Below", "Ok"}));
}

TEST_F(HitTestTest, CanvasesAreTestedBySortOrderAndModalCanvasesSwallowTaps) {
    ButtonAt(*canvasObject, "Game", {0, 0, 1080, 1920});
    Object& overlayObject = Root().AddChild("Overlay");
    overlayObject.rect.Stretch();
    auto& overlay = overlayObject.AddComponent<Canvas>();
    overlay.sortOrder = 10;
    ButtonAt(overlayObject, "Toast", {0, 0, 100, 100});
    canvas->sortOrder = 20;  // the game canvas now draws above the overlay
    EXPECT_EQ(Engine::Get().HitTest({50, 50})->Name(), "Game");
    canvas->sortOrder = 0;
    EXPECT_EQ(Engine::Get().HitTest({50, 50})->Name(), "Toast");
    EXPECT_EQ(Engine::Get().HitTest({500, 500})->Name(), "Game");
    // (500, 500) misses Toast, which ends at 100, and fell through to Game just before. A blocking
    // canvas ends the search there with no target.
    overlay.blocksTaps = true;
    EXPECT_EQ(Engine::Get().HitTest({500, 500}), nullptr);
}

TEST_F(HitTestTest, AVeilIsLookedThroughForWhatLiesUnderIt) {
    Object& button = ButtonAt(*canvasObject, "Button", {0, 0, 200, 200});
    Object& veilObject = Box(Root(), "Veil", {0, 0, 1080, 1920});
    veilObject.AddComponent<Canvas>().sortOrder = 10;
    Box(veilObject, "Dim", {0, 0, 1080, 1920}).AddComponent<Image>().raycastTarget = true;
    EXPECT_TRUE(Engine::Get().OutOfReach(button).starts_with("covered by"));
    // Passing the veil leaves its whole subtree out of the test, Dim included, so the button is
    // reached although the veil's canvas sorts higher.
    EXPECT_EQ(Engine::Get().OutOfReach(button, &veilObject), "");
    EXPECT_EQ(Engine::Get().Pick({50, 50}, &veilObject), &button);
}

TEST_F(HitTestTest, ATitleIsInSightOnItsCardAndOverACatcherBelowButNotUnderAPanel) {
    // The page's catcher lies on a canvas under the cards.
    Object& low = Box(Root(), "Low", {0, 0, 1080, 1920});
    low.AddComponent<Canvas>().sortOrder = -1;
    ButtonAt(low, "Catcher", {0, 0, 1080, 1920});
    Object& card = Box(*canvasObject, "Card", {0, 0, 600, 600});
    card.AddComponent<Image>().raycastTarget = true;
    Object& onCard = Box(card, "OnCard", {20, 20, 200, 80});
    Object& onPage = Box(*canvasObject, "OnPage", {700, 20, 200, 80});
    Object& underPanel = Box(card, "UnderPanel", {20, 300, 200, 80});
    Box(*canvasObject, "Panel", {0, 250, 600, 200}).AddComponent<Image>().raycastTarget = true;
    // The card's own image does not count as cover for its child, and Catcher's canvas sorts lower
    // at -1. UnderPanel spans y 300 to 380, within the 250 to 450 of Panel, a later sibling of the
    // card, so it is covered.
    EXPECT_EQ(Engine::Get().OutOfSight(onCard), "");
    EXPECT_EQ(Engine::Get().OutOfSight(onPage), "");
    EXPECT_EQ(Engine::Get().OutOfSight(underPanel), "covered by " + Engine::Get().Find("Canvas/Panel")->Path());
}

}  // namespace ll
