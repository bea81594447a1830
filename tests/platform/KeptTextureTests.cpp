#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/SdlOffscreen.h"

namespace ll {
namespace {

const Color Ground = Color::Hex(0xF6EFE6);

// Texts and cards that the renderer paints once into textures and copies from then on.
void DrawTexts(Renderer& r, const std::vector<std::string>& texts) {
    r.BeginFrame(Ground);
    r.FillRect({0, 0, 200, 200}, Ground);
    float y = 10;
    for (const std::string& text : texts) {
        r.FillRoundedRect({10, y, 180, 50}, 14, text == "Day 3" ? Color::Hex(0xFFC53D) : Color::Hex(0x4CAF50));
        r.DrawText(text, {24, y + 10}, 26, false, Color::Hex(0x2B2118));
        y += 60;
    }
    r.EndFrame();
}

// A frame asks for textures in nearly the order the last one did, and the renderer leans on that;
// whatever came between, a frame must come out as a renderer that never drew before draws it.
TEST(KeptTextureTest, AFrameDrawsAsAFreshRendererWouldWhateverCameBefore) {
    struct Case {
        const char* what;
        std::vector<std::vector<std::string>> before;
        int plainFramesBetween;  // frames that paint no texture: a texture unused this long is let go of
    };
    const std::vector<std::string> shown{"Day 3", "Day 4"};
    const Case cases[] = {
        {"the same frame again", {shown}, 0},
        {"the same drawings in the other order", {{"Day 4", "Day 3"}}, 0},
        {"other texts at the same places", {{"Day 5", "Day 6", "Day 7"}}, 0},
        {"its textures let go of after long unseen", {shown}, 800},
        {"textures let go of where others now stand", {{"Day 4", "Day 3"}}, 800},
    };
    SdlFonts fonts;
    SdlOffscreen fresh(200, 200, fonts);
    DrawTexts(fresh.Target(), shown);
    for (const Case& c : cases) {
        SdlOffscreen target(200, 200, fonts);
        for (const auto& texts : c.before) DrawTexts(target.Target(), texts);
        for (int i = 0; i < c.plainFramesBetween; ++i) DrawTexts(target.Target(), {});
        DrawTexts(target.Target(), shown);
        const auto difference = target.FirstDifference(fresh);
        EXPECT_FALSE(difference.has_value()) << c.what << ": differs at " << difference->x << ", " << difference->y;
    }
}

}  // namespace
}  // namespace ll
