/*
 * Checks that tweens run as sequences on the canvas, end exactly where they should, and follow
 * easing curves from zero to one.
 */
#include <gtest/gtest.h>

#include "UiSceneFixture.h"
#include "engine/Time.h"
#include "engine/ui/Tween.h"

namespace ll {

class TweenTest : public UiSceneFixture {};

TEST_F(TweenTest, MovesEaseAndEndExactlyOnTargetInRealTime) {
    Object& panel = Box(*canvasObject, "Panel", {0, 0, 100, 100});
    panel.rect.position = {-1080, 0};
    Time::timeScale = 0.0F;  // the game is paused; the slide still runs
    canvas->StartSequence(MoveTo(panel, {0, 0}, 0.3F, Ease::OutCubic));
    Frame(0.1F);
    const float early = panel.rect.position.x;
    EXPECT_GT(early, -1080.0F * (1.0F - 0.1F / 0.3F));  // ease out: more than a third of the way after a third
    // The frames add up to 0.4 s for a move of 0.3 s, so rounding in the sum cannot leave it
    // unfinished. The comparison is exact: the last step has to land on the target.
    for (int i = 0; i < 3; ++i) Frame(0.1F);
    EXPECT_EQ(panel.rect.position, (Vec2{0, 0}));
}

TEST_F(TweenTest, PopSwellsAndSettlesBackToTheScaleItStartedFrom) {
    Object& badge = Box(*canvasObject, "Badge", {0, 0, 100, 100});
    // Starting from 0.5 tells a return to the starting scale apart from a return to 1.
    badge.rect.SetScale(0.5F);
    canvas->StartSequence(Pop(badge, 0.2F, 0.3F));
    Frame(0.1F);
    EXPECT_GT(badge.rect.scale.x, 0.5F);
    for (int i = 0; i < 3; ++i) Frame(0.1F);
    EXPECT_FLOAT_EQ(badge.rect.scale.x, 0.5F);
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (const Ease ease : {Ease::Linear, Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::OutBack}) {
        EXPECT_NEAR(Eased(ease, 0.0F), 0.0F, 1e-6F);
        EXPECT_NEAR(Eased(ease, 1.0F), 1.0F, 1e-6F);
    }
    EXPECT_GT(Eased(Ease::OutBack, 0.8F), 1.0F);  // overshoots before settling
}

}  // namespace ll
