#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/SdlOffscreen.h"

namespace ll {
namespace {

// The canvas is written a band of rows at a time: a drawing cut by a band's edge must come out as
// one drawn whole, so the same drawings moved down by any number of rows give the same pixels.
class BandedDrawingTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 300;
    static constexpr int kDrawn = 300;  // the rows the drawings take
    static constexpr int kHeight = 460;

    void DrawFrame(float down) {
        Renderer& r = target.Target();
        const auto at = [down](float x, float y, float w, float h) { return Rect{x, y + down, w, h}; };
        r.BeginFrame(Color::Hex(0xF6EFE6));
        r.FillRect({0, 0, kWidth, kHeight}, Color::Hex(0xF6EFE6));
        r.DrawShadow(at(40, 40, 220, 120), 24, 16, Color::Hex(0x6B4A2B, 0.28F), true);
        r.FillRoundedRect(at(40, 40, 220, 120), 24, Color::Hex(0xFFFFFF));
        r.DrawText("Card 42", {60, 60 + down}, 32, true, Color::Hex(0x2B2118));
        r.FillRoundedRect(at(60, 180, 180, 100), 50, Color::Hex(0xFFC53D));
        r.FillRect(at(20, 200, 260, 60), Color::Hex(0x3DAE6B, 0.4F));
        r.FillRect(at(30.5F, 120.25F, 90.5F, 70.5F), Color::Hex(0x2050A0, 0.6F));  // drawn by SDL, between pixels
        r.FillTriangles({{150, 90 + down}, {290, 150 + down}, {170, 290 + down}}, Color::Hex(0xEF4F63, 0.7F));
        r.PushClip(at(0, 0, kWidth, 230));
        r.DrawText("over the band", {30, 210 + down}, 28, false, Color::Hex(0xFFFFFF, 0.8F));
        r.PopClip();
        r.FillRoundedRect(at(10, 10, 280, 280), 140, Color::Hex(0xFFC53D, 0.3F));
        r.EndFrame();
    }

    std::vector<Color> Drawn(int down) const {
        std::vector<Color> pixels;
        for (int y = 0; y < kDrawn; ++y) {
            for (int x = 0; x < kWidth; ++x) pixels.push_back(target.PixelAt(x, y + down));
        }
        return pixels;
    }

    SdlFonts fonts;
    SdlOffscreen target{kWidth, kHeight, fonts};
};

TEST_F(BandedDrawingTest, DrawingsCutByTheBandsComeOutAsDrawnWholeWhereverTheyLie) {
    DrawFrame(0);
    const std::vector<Color> first = Drawn(0);
    // The first frame blends in place; later ones premix what lands on one plain colour.
    for (const int down : {1, 13, 40, 64, 100, 157}) {
        for (int frame = 1; frame <= 2; ++frame) {
            DrawFrame(static_cast<float>(down));
            const std::vector<Color> moved = Drawn(down);
            int differing = 0;
            for (size_t i = 0; i < first.size(); ++i) {
                if (moved[i].r != first[i].r || moved[i].g != first[i].g || moved[i].b != first[i].b) ++differing;
            }
            EXPECT_EQ(differing, 0) << down << " rows down, frame " << frame;
        }
    }
}

}  // namespace
}  // namespace ll
