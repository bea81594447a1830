#include <gtest/gtest.h>

#include <algorithm>

#include "platform/sdl/SdlOffscreen.h"

namespace ll {
namespace {

// A window's renderer leaves out a frame that would draw what it already shows.
class RepeatedFrameTest : public ::testing::Test {
protected:
    bool Frame(Color card) {
        r.BeginFrame(Color::Hex(0xF6EFE6));
        r.FillRect({0, 0, 200, 200}, Color::Hex(0xF6EFE6));
        r.FillRoundedRect({20, 20, 160, 80}, 16, card);
        r.DrawText("Day 3", {30, 120}, 28, false, Color::Hex(0x2B2118));
        r.EndFrame();
        return renderer().FrameShown();
    }
    SdlRenderer& renderer() { return static_cast<SdlRenderer&>(target.Target()); }

    SdlFonts fonts;
    SdlOffscreen target{200, 200, fonts};
    Renderer& r = target.Target();
};

TEST_F(RepeatedFrameTest, OnlyFramesThatChangeSomethingAreShown) {
    renderer().DrawOnlyChanges(true);
    EXPECT_TRUE(Frame(Color::Hex(0xFFFFFF))) << "the first frame";
    EXPECT_FALSE(Frame(Color::Hex(0xFFFFFF))) << "the same again";
    EXPECT_TRUE(Frame(Color::Hex(0xFFC53D))) << "the card changed colour";
    EXPECT_EQ(target.PixelAt(100, 60).g, Color::Hex(0xFFC53D).g);
    EXPECT_FALSE(Frame(Color::Hex(0xFFC53D)));
    renderer().Invalidate();  // the window was uncovered
    EXPECT_TRUE(Frame(Color::Hex(0xFFC53D))) << "a frame after the picture was lost";
}

// The window sends only what may have changed on to the screen: the pixels of a frame must
// equal the last one's everywhere outside the changes it reports.
TEST_F(RepeatedFrameTest, AFrameTellsWhereItCanDifferFromTheLastOne) {
    renderer().DrawOnlyChanges(true);
    Frame(Color::Hex(0xFFFFFF));
    EXPECT_EQ(renderer().LastChanges(), nullptr) << "the first frame can differ anywhere";
    Frame(Color::Hex(0xFFC53D));
    ASSERT_NE(renderer().LastChanges(), nullptr) << "a new corner was painted: it has a texture of its own";
    ASSERT_FALSE(renderer().LastChanges()->empty());
    float x0 = 1e9F, y0 = 1e9F, x1 = -1e9F, y1 = -1e9F;
    for (const Rect& region : *renderer().LastChanges()) {
        x0 = std::min(x0, region.x);
        y0 = std::min(y0, region.y);
        x1 = std::max(x1, region.x + region.w);
        y1 = std::max(y1, region.y + region.h);
    }
    const Rect change{x0, y0, x1 - x0, y1 - y0};
    EXPECT_LE(change.x, 20.0F);
    EXPECT_LE(change.y, 20.0F);
    EXPECT_GE(change.x + change.w, 180.0F);
    EXPECT_GE(change.y + change.h, 100.0F);
    EXPECT_LE(change.y + change.h, 110.0F) << "the text below the card is the same: " << change.y + change.h;
    // Drawings that went leave the ground under them to be drawn again, and only that.
    r.BeginFrame(Color::Hex(0xF6EFE6));
    r.FillRect({0, 0, 200, 200}, Color::Hex(0xF6EFE6));
    r.EndFrame();
    EXPECT_TRUE(renderer().FrameShown());
    ASSERT_NE(renderer().LastChanges(), nullptr);
    EXPECT_EQ(target.PixelAt(100, 60).g, Color::Hex(0xF6EFE6).g) << "the card is gone";
    EXPECT_EQ(target.PixelAt(40, 135).g, Color::Hex(0xF6EFE6).g) << "so is the text";
    renderer().Invalidate();
    r.BeginFrame(Color::Hex(0xF6EFE6));
    r.FillRect({0, 0, 200, 200}, Color::Hex(0xF6EFE6));
    r.EndFrame();
    EXPECT_EQ(renderer().LastChanges(), nullptr) << "after the picture was lost, all of it";
}

TEST_F(RepeatedFrameTest, WithoutSkippingEveryFrameIsShown) {
    EXPECT_TRUE(Frame(Color::Hex(0xFFFFFF)));
    EXPECT_TRUE(Frame(Color::Hex(0xFFFFFF)));
}

// See-through fills are blended four pixels at a step and the rest one at a time: a row
// must come out as one colour whatever its width.
TEST_F(RepeatedFrameTest, SeeThroughFillsBlendAlikeAtEveryWidth) {
    r.BeginFrame(Color::Hex(0xFFFFFF));
    r.FillRect({0, 0, 200, 200}, Color::Hex(0x2050A0));
    for (int w = 1; w <= 9; ++w)
        r.FillRect({3.0F, static_cast<float>(w * 10), static_cast<float>(w), 5}, Color::Hex(0xFF7043, 0.4F));
    r.EndFrame();
    for (int w = 1; w <= 9; ++w) {
        const Color first = target.PixelAt(3, w * 10);
        EXPECT_NEAR(first.r, 1.0F * 0.4F + 0x20 / 255.0F * 0.6F, 1.5F / 255.0F) << "width " << w;
        for (int x = 4; x < 3 + w; ++x) {
            const Color pixel = target.PixelAt(x, w * 10);
            EXPECT_EQ(pixel.r, first.r) << "width " << w << " at " << x;
            EXPECT_EQ(pixel.g, first.g) << "width " << w << " at " << x;
            EXPECT_EQ(pixel.b, first.b) << "width " << w << " at " << x;
        }
    }
}

}  // namespace
}  // namespace ll
