#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/SdlOffscreen.h"

namespace ll {
namespace {

// From the second frame on, see-through drawings that land on one plain colour are
// copied premixed; every pixel must come out as when they were blended in place.
class PremixedDrawingTest : public ::testing::Test {
protected:
    static constexpr int kSize = 300;

    void DrawFrame() {
        Renderer& r = target.Target();
        r.BeginFrame(Color::Hex(0xF6EFE6));
        r.FillRect({0, 0, kSize, kSize}, Color::Hex(0xF6EFE6));
        r.DrawShadow({40, 40, 220, 120}, 24, 16, Color::Hex(0x6B4A2B, 0.28F), true);
        r.FillRoundedRect({40, 40, 220, 120}, 24, Color::Hex(0xFFFFFF));   // a card over its shadow
        r.DrawText("Card 42", {60, 60}, 32, true, Color::Hex(0x2B2118));   // text on the card
        r.FillRoundedRect({60, 180, 180, 100}, 50, Color::Hex(0xFFC53D));  // a pill on the background
        r.FillRect({20, 200, 260, 60}, Color::Hex(0x3DAE6B, 0.4F));        // a see-through band over both
        r.DrawText("over the band", {30, 210}, 28, false, Color::Hex(0xFFFFFF, 0.8F));
        r.FillRoundedRect({10, 10, 280, 280}, 140, Color::Hex(0xFFC53D, 0.3F));  // a big circle over all: premixed in tiles
        r.EndFrame();
    }

    std::vector<Color> Pixels() const {
        std::vector<Color> pixels;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) pixels.push_back(target.PixelAt(x, y));
        }
        return pixels;
    }

    SdlFonts fonts;
    SdlOffscreen target{kSize, kSize, fonts};
};

TEST_F(PremixedDrawingTest, RepeatedFramesMatchTheFirstPixelForPixel) {
    DrawFrame();
    const std::vector<Color> blended = Pixels();
    for (int frame = 2; frame <= 4; ++frame) {
        DrawFrame();
        const std::vector<Color> again = Pixels();
        int differing = 0;
        for (size_t i = 0; i < blended.size(); ++i) {
            if (again[i].r != blended[i].r || again[i].g != blended[i].g || again[i].b != blended[i].b) ++differing;
        }
        EXPECT_EQ(differing, 0) << "frame " << frame;
    }
}

}  // namespace
}  // namespace ll
