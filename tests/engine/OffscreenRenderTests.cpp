/*
 * Draws UI scenes and single strings into an offscreen picture of 1080 by 1920 pixels and compares
 * chosen pixels with the colours the layout implies. The scene tests build objects under the
 * fixture's canvas, step the engine, draw over a cream background and save a PNG before they read
 * the pixels. The text test goes round the scene and gives its strings straight to the renderer.
 * Fonts and picture are made anew for every test, and text is measured by the same renderer that
 * draws it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "UiSceneFixture.h"
#include "engine/render/SceneDrawer.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "platform/sdl/SdlOffscreen.h"

namespace ll {

class OffscreenRenderTest : public UiSceneFixture {
protected:
    void SetUp() override {
        // The base fixture installs the estimating measurer, so the measurer of the renderer has
        // to be set after it. The fonts come before the target, which is built on them.
        UiSceneFixture::SetUp();
        fonts = std::make_unique<SdlFonts>();
        target = std::make_unique<SdlOffscreen>(1080, 1920, *fonts);
        MeasureTextWith(target->Target());
    }
    // Goes backwards through SetUp: the measurer is dropped while its renderer still exists, and
    // the target goes before the fonts it was given.
    void TearDown() override {
        TextMeasurer::Install(nullptr);
        target.reset();
        fonts.reset();
        UiSceneFixture::TearDown();
    }
    // The rect is x, y, width and height from the parent's top left corner. The image comes back
    // by reference so that a test can still set its fill, outline or shadow before the frame.
    Image& Panel(Object& parent, const std::string& name, Rect r, uint32_t rgb, float radius = 0.0F) {
        auto& image = Box(parent, name, r).AddComponent<Image>("", Color::Hex(rgb));
        image.cornerRadius = radius;
        return image;
    }
    // Channels run from 0 to 1, so 0.02 allows about 5 steps of 255 for rounding and blending.
    // Alpha is not compared.
    static void ExpectColor(Color actual, uint32_t rgb, const char* where) {
        const Color expected = Color::Hex(rgb);
        EXPECT_NEAR(actual.r, expected.r, 0.02F) << where;
        EXPECT_NEAR(actual.g, expected.g, 0.02F) << where;
        EXPECT_NEAR(actual.b, expected.b, 0.02F) << where;
    }

    // Declared before the target, so that the target is destroyed first even if TearDown has not
    // reset them.
    std::unique_ptr<SdlFonts> fonts;
    std::unique_ptr<SdlOffscreen> target;
};

TEST_F(OffscreenRenderTest, DrawsBoxesInSiblingOrderClipsMasksAndFades) {
    Panel(*canvasObject, "Card", {100, 100, 400, 300}, 0x2050A0, 60.0F).shadow = true;
    Panel(*canvasObject, "Over", {300, 200, 300, 300}, 0xE04020);
    // Covers y 700 to 900. Its child starts 100 lower and is 400 high, so it spans 800 to 1200 and
    // only the strip from 800 to 900 may show.
    Image& viewport = Panel(*canvasObject, "Viewport", {100, 700, 300, 200}, 0xFFFFFF);
    viewport.GetObject().AddComponent<Mask>();
    Panel(viewport.GetObject(), "Inside", {0, 100, 300, 400}, 0x20A040);  // hangs below the viewport
    Image& faded = Panel(*canvasObject, "Faded", {600, 700, 200, 200}, 0x000000);
    faded.GetObject().rect.alpha = 0.5F;
    Image& bar = Panel(*canvasObject, "Bar", {100, 1000, 400, 60}, 0x3DAE6B, 30.0F);
    bar.fill = ImageFill::Horizontal;
    // A quarter of 400 is 100, so the bar is filled from x 100 to 200: the pixel at 150 has its
    // colour and the one at 300 shows the background.
    bar.fillAmount = 0.25F;
    Image& selected = Panel(*canvasObject, "Selected", {600, 1000, 200, 200}, 0xFFFFFF, 30.0F);
    selected.outlineWidth = 10.0F;
    selected.outlineColor = Color::Hex(0xFF7043);
    // A canvas later in the tree but lower in sort order draws underneath.
    Object& under = Root().AddChild("Under");
    under.rect.Stretch();
    under.AddComponent<Canvas>().sortOrder = -1;
    Panel(under, "Covered", {200, 150, 50, 50}, 0x000000);
    Panel(under, "Visible", {900, 100, 50, 50}, 0x000000);
    Frame();

    DrawScene(target->Target(), Color::Hex(0xFFF1DE));
    target->SavePng(std::filesystem::path(LL_TEST_BINARY_DIR) / "offscreen_boxes.png");

    ExpectColor(target->PixelAt(200, 150), 0x2050A0, "card");
    // The corner circle has its centre at (160, 160) and a radius of 60. This pixel is 56 away on
    // both axes, about 79 in all, and so lies outside the card.
    ExpectColor(target->PixelAt(104, 104), 0xFFF1DE, "card corner is round");
    ExpectColor(target->PixelAt(400, 300), 0xE04020, "later sibling on top");
    ExpectColor(target->PixelAt(200, 850), 0x20A040, "inside the mask");
    ExpectColor(target->PixelAt(200, 950), 0xFFF1DE, "clipped below the mask");
    // Half of the cream FF F1 DE is about 80 78 6F, which is within the tolerance.
    ExpectColor(target->PixelAt(700, 800), 0x807870, "half-faded black over cream");
    ExpectColor(target->PixelAt(150, 1030), 0x3DAE6B, "filled part of the bar");
    ExpectColor(target->PixelAt(300, 1030), 0xFFF1DE, "empty part of the bar");
    ExpectColor(target->PixelAt(900, 1800), 0xFFF1DE, "background");
    // The outline is 10 wide and lies inside the box, which starts at x 600. Half-way down the
    // side the rounded corners play no part.
    ExpectColor(target->PixelAt(605, 1100), 0xFF7043, "outline");
    ExpectColor(target->PixelAt(700, 1100), 0xFFFFFF, "inside the outline");
    // The middle of the small black box at (200, 150), which the card must hide although the box
    // was added later.
    ExpectColor(target->PixelAt(225, 175), 0x2050A0, "lower canvas under the card");
    ExpectColor(target->PixelAt(925, 125), 0x000000, "lower canvas where nothing covers it");
}

// Whatever a text holds, drawing it shows what can be shown of it and never stops the game.
TEST_F(OffscreenRenderTest, ATextThatCannotBeDrawnWholeIsDrawnAsFarAsItCan) {
    // In the last text C3 opens a two-byte UTF-8 sequence that the next byte does not continue,
    // and FF is never valid. The literal is split because a hex escape would take the following
    // "a" as another digit.
    const struct {
        const char* what;
        std::string text;
        bool inked;
    } cases[] = {
        {"a million letters", std::string(1'000'000, 'W'), true},
        {"a million stray bytes", std::string(1'000'000, '\x80'), true},
        {"only a joiner of no width", "\u200D", false},
        {"broken bytes between letters",
         "Ann\xC3\x28"
         "a\xFF",
         true},
    };
    for (const auto& c : cases) {
        Renderer& renderer = target->Target();
        renderer.BeginFrame(Color::White());
        ASSERT_NO_THROW(renderer.DrawText(c.text, {10, 10}, 96.0F, true, Color::Hex(0x000000))) << c.what;
        renderer.EndFrame();
        // The width stays bounded however long the text is: a million letters at size 96 must not
        // measure wider than 8192.
        EXPECT_LE(renderer.MeasureText(c.text, 96.0F, true).x, 8192.0F) << c.what;
        bool inked = false;
        // Looks at every third pixel near the start of the text. The ink is black on white, so one
        // pixel with red below half is proof enough and ends both loops.
        for (int y = 10; y < 130 && !inked; y += 3) {
            for (int x = 10; x < 130 && !inked; x += 3) inked = target->PixelAt(x, y).r < 0.5F;
        }
        EXPECT_EQ(inked, c.inked) << c.what;
    }
}

TEST_F(OffscreenRenderTest, DrawsTextEmojiAndControls) {
    Panel(*canvasObject, "Back", {0, 0, 1080, 1920}, 0xFFF1DE);
    auto& title =
        Box(*canvasObject, "Title", {40, 40, 1000, 120}).AddComponent<Label>("Life <color=#FF7043>Ladder</color> <b>Жизнь</b>");
    title.color = Color::Hex(0x2E2118);
    title.fontSize = 80.0F;
    auto& emoji = Box(*canvasObject, "Car", {40, 300, 200, 200}).AddComponent<Image>("emoji:🚗");
    (void)emoji;
    Box(*canvasObject, "Switch", {300, 300, 200, 110}).AddComponent<Toggle>(true);
    auto& slider = Box(*canvasObject, "Health", {300, 500, 600, 40}).AddComponent<Slider>();
    slider.SetValue(0.5F);
    Object& nameBox = Box(*canvasObject, "Name", {40, 700, 600, 120});
    nameBox.AddComponent<Image>("", Color::White()).cornerRadius = 24.0F;
    auto& name = nameBox.AddComponent<InputField>();
    name.placeholder = "Your name";
    auto& health = Box(*canvasObject, "HealthText", {40, 900, 400, 100}).AddComponent<Label>("❤️ 80");
    health.color = Color::Hex(0x2E2118);
    health.align = Align::Left;
    Image& timer = Panel(*canvasObject, "Timer", {700, 700, 200, 200}, 0x26A69A);
    timer.fill = ImageFill::Radial;
    timer.fillAmount = 0.25F;  // a quarter, clockwise from twelve o'clock
    Frame();
    Frame(1.0F);
    name.Focus();  // the caret shows at once, at the start of the empty field

    DrawScene(target->Target(), Color::Hex(0xFFF1DE));
    target->SavePng(std::filesystem::path(LL_TEST_BINARY_DIR) / "offscreen_text.png");

    // Somewhere along the title's middle some pixels are dark (text) and some coral (the tag).
    bool dark = false;
    bool coral = false;
    for (int x = 40; x < 1040; ++x) {
        for (int y = 60; y < 140; y += 4) {
            const Color c = target->PixelAt(x, y);
            dark = dark || (c.r < 0.3F && c.g < 0.3F);
            // The tag's FF7043 is about 1.0, 0.44, 0.26, well inside these limits. The title's own
            // 2E2118 is about 0.18, 0.13, 0.09 and counts as dark.
            coral = coral || (c.r > 0.9F && c.g > 0.35F && c.g < 0.55F && c.b < 0.35F);
        }
    }
    EXPECT_TRUE(dark);
    EXPECT_TRUE(coral);
    // The emoji is drawn in colour (a car is red).
    bool colourful = false;
    for (int x = 40; x < 240; x += 2) {
        for (int y = 300; y < 500; y += 2) {
            const Color c = target->PixelAt(x, y);
            colourful = colourful || (c.r > 0.7F && c.g < 0.35F && c.b < 0.35F);
        }
    }
    EXPECT_TRUE(colourful);
    ExpectColor(target->PixelAt(320, 355), 0x3DAE6B, "switch track, on");
    ExpectColor(target->PixelAt(320, 520), 0xFF7043, "slider fill");
    ExpectColor(target->PixelAt(880, 520), 0xF1E4D4, "slider track");
    ExpectColor(target->PixelAt(40 + 28, 760), 0x2E2118, "caret");
    bool heart = false;  // the emoji inside the label's text is drawn in its own red
    // The label is aligned left, so the heart stands at the start of the box, and y 950 is the
    // middle of its height. The label's own colour is dark brown, so red can only come from the
    // emoji.
    for (int x = 40; x < 120; ++x) {
        const Color c = target->PixelAt(x, 950);
        heart = heart || (c.r > 0.8F && c.g < 0.3F && c.b < 0.3F);
    }
    EXPECT_TRUE(heart);
    // The timer's centre is (800, 800). This pixel is up and to the right, in the first quarter
    // clockwise; the next one is up and to the left, in the last.
    ExpectColor(target->PixelAt(850, 750), 0x26A69A, "timer's filled quarter");
    ExpectColor(target->PixelAt(750, 750), 0xFFF1DE, "timer's empty part");
}

}  // namespace ll
