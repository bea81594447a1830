#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Geometry.h"

struct _TTF_Font;
struct SDL_Surface;

namespace ll {

struct Rgb {
    uint8_t r, g, b;
};

// The game's type faces: Noto Sans regular and bold for text (Latin and Cyrillic) and
// Noto Color Emoji for pictures. One file location setting for each.
struct FontFiles {
    std::filesystem::path regular = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
    std::filesystem::path bold = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";
    std::filesystem::path emoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
};

// Opens the fonts and sets them to the sizes asked for; measures and renders
// text and emoji to surfaces. A missing or unreadable font file raises std::runtime_error
// naming it when the fonts are created, so start-up stops at once.
class SdlFonts {
public:
    explicit SdlFonts(FontFiles files = {});
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    // A line split into runs of text and of emoji: Noto Sans has no emoji, so texts that
    // hold some ("❤️ 80") show them from the emoji font, in colour, at the text's height.
    struct Segment {
        std::string text;
        bool emoji;
    };
    static std::vector<Segment> Segments(const std::string& text);
    // Size of one line in pixels, emoji included (remembered, layouts ask for the same
    // texts every frame).
    Vec2 Measure(const std::string& text, float fontSize, bool bold);
    // Size an emoji takes in a line of text at a font size.
    Vec2 EmojiSize(const std::string& emoji, float fontSize);
    // Text in a colour on a clear background; the caller frees it.
    SDL_Surface* RenderText(const std::string& text, float fontSize, bool bold, Rgb color);
    // An emoji in its own colours at the emoji font's one size (109 pixels); the caller frees it.
    SDL_Surface* RenderEmoji(const std::string& emoji);

private:
    _TTF_Font* Font(float fontSize, bool bold);
    void DropEmojiGlyphs();

    FontFiles files_;
    struct Face {
        _TTF_Font* font = nullptr;
        int size = 0;  // in pixels, as last set
    };
    Face faces_[2];  // regular, bold
    _TTF_Font* emoji_ = nullptr;
    // Each emoji's size at the emoji font's size, so measuring it loads its glyph only once.
    std::unordered_map<std::string, Vec2> emojiSizes_;
    std::unordered_map<std::string, Vec2> measured_;
    std::string measureKey_;
};

}  // namespace ll
