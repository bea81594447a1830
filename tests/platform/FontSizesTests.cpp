// The fonts keep one face of each style and set it to each size asked for, and let go of emoji
// glyphs once drawn: what comes out must not depend on what was drawn or measured before.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "platform/sdl/SdlFonts.h"

namespace ll {
namespace {

// A drawn surface's size and pixels, row by row; empty when nothing was drawn.
std::vector<Uint32> Pixels(SDL_Surface* surface) {
    std::vector<Uint32> pixels;
    if (surface == nullptr) return pixels;
    pixels.push_back(static_cast<Uint32>(surface->w));
    pixels.push_back(static_cast<Uint32>(surface->h));
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        pixels.insert(pixels.end(), row, row + surface->w);
    }
    SDL_FreeSurface(surface);
    return pixels;
}

struct Drawn {
    std::vector<Uint32> pixels;
    Vec2 size;
};

Drawn Text(SdlFonts& fonts, const std::string& text, float size, bool bold) {
    return {Pixels(fonts.RenderText(text, size, bold, {40, 30, 20})), fonts.Measure(text, size, bold)};
}

// The text as a face opened at exactly its size draws it.
Drawn OnItsOwnFace(const std::string& text, float size, bool bold) {
    const FontFiles files;
    TTF_Font* face = TTF_OpenFont((bold ? files.bold : files.regular).c_str(), static_cast<int>(size));
    TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    int w = 0;
    TTF_SizeUTF8(face, text.c_str(), &w, nullptr);
    Drawn drawn{Pixels(TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{40, 30, 20, 255})),
                {static_cast<float>(w), static_cast<float>(TTF_FontHeight(face))}};
    TTF_CloseFont(face);
    return drawn;
}

TEST(FontSizes, ATextComesOutAsOnAFaceOfItsOwnSizeWhateverSizesCameBefore) {
    const struct {
        const char* text;
        float size;
        bool bold;
    } cases[] = {{"Money 1 250 000", 30, false}, {"Деньги", 48, true}, {"Clothes", 27, false}, {"72 years", 36, true}};
    SdlFonts fonts;
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < std::size(cases); ++i) {
            Text(fonts, "between", 12.0F + static_cast<float>(i) * 7.0F, i % 2 == 0);
            const Drawn drawn = Text(fonts, cases[i].text, cases[i].size, cases[i].bold);
            const Drawn expected = OnItsOwnFace(cases[i].text, cases[i].size, cases[i].bold);
            ASSERT_FALSE(expected.pixels.empty());
            EXPECT_EQ(drawn.pixels, expected.pixels) << cases[i].text << " in round " << round;
            EXPECT_EQ(drawn.size.x, expected.size.x) << cases[i].text;
            EXPECT_EQ(drawn.size.y, expected.size.y) << cases[i].text;
        }
    }
}

TEST(FontSizes, AnEmojiComesOutTheSameEachTimeItIsDrawnAndMeasured) {
    SdlFonts fonts;
    const Vec2 size = fonts.EmojiSize("🚗", 40.0F);
    const std::vector<Uint32> first = Pixels(fonts.RenderEmoji("🚗"));
    ASSERT_FALSE(first.empty());
    Pixels(fonts.RenderEmoji("🏠"));
    EXPECT_EQ(Pixels(fonts.RenderEmoji("🚗")), first);
    const Vec2 again = fonts.EmojiSize("🚗", 40.0F);
    EXPECT_EQ(again.x, size.x);
    EXPECT_EQ(again.y, size.y);
}

}  // namespace
}  // namespace ll
