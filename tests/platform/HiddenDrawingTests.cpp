#include <gtest/gtest.h>

#include "platform/sdl/SdlOffscreen.h"

namespace ll {
namespace {

// What later opaque fills hide is skipped or cut away; every pixel must still come out
// as if everything had been drawn in order.
class HiddenDrawingTest : public ::testing::Test {
protected:
    void Expect(int x, int y, uint32_t rgb, const char* where) const {
        const Color actual = target.PixelAt(x, y);
        const Color expected = Color::Hex(rgb);
        EXPECT_NEAR(actual.r, expected.r, 0.02F) << where;
        EXPECT_NEAR(actual.g, expected.g, 0.02F) << where;
        EXPECT_NEAR(actual.b, expected.b, 0.02F) << where;
    }

    SdlFonts fonts;
    SdlOffscreen target{400, 400, fonts};
};

TEST_F(HiddenDrawingTest, PartlyHiddenDrawingsShowOnlyWhereNothingOpaqueLiesOverThem) {
    Renderer& r = target.Target();
    r.BeginFrame(Color::Hex(0xFFFFFF));
    r.FillRect({0, 0, 400, 400}, Color::Hex(0x000000));                     // hidden but for a frame
    r.FillRect({20, 20, 360, 360}, Color::Hex(0x2050A0));                   // hidden in the middle
    r.FillRoundedRect({40, 40, 200, 200}, 40, Color::Hex(0xFF0000, 0.5F));  // translucent, half hidden
    r.PushClip({0, 0, 400, 150});
    r.FillRect({100, 100, 200, 100}, Color::Hex(0x20A040));  // opaque, clipped: hides only above y 150
    r.PopClip();
    r.FillRect({300, 300, 60, 60}, Color::Hex(0xFFFFFF, 0.5F));  // over the opaque fill: not hidden
    r.EndFrame();

    Expect(5, 5, 0x000000, "the frame left of everything");
    Expect(30, 300, 0x2050A0, "the panel");
    Expect(60, 120, 0x902850, "translucent box over the panel");
    Expect(150, 120, 0x20A040, "opaque fill over the translucent box");
    Expect(150, 170, 0x902850, "below the clip the translucent box shows");
    Expect(250, 170, 0x2050A0, "below the clip the panel shows");
    Expect(330, 330, 0x90A8D0, "translucent over the panel, drawn after it");
}

}  // namespace
}  // namespace ll
