#include "platform/sdl/SdlFonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace ll {
namespace {
constexpr int kEmojiSize = 109;  // the only size of the colour emoji font's bitmaps
constexpr size_t kMeasureCacheLimit = 20000;

void RequireFile(const std::filesystem::path& file) {
    if (!std::filesystem::is_regular_file(file)) throw std::runtime_error("Missing font file: " + file.string());
}

int PixelSize(float fontSize) { return std::max(1, static_cast<int>(std::lround(fontSize))); }

// Decodes the code point at i and moves i past it (a broken byte reads as itself).
char32_t NextCodePoint(const std::string& text, size_t& i) {
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    if (i + static_cast<size_t>(length) > text.size() || length == 1) {
        ++i;
        return lead;
    }
    char32_t cp = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) cp = (cp << 6) | (byte(i + static_cast<size_t>(k)) & 0x3F);
    i += static_cast<size_t>(length);
    return cp;
}

bool IsEmoji(char32_t cp) {
    return (cp >= 0x1F000 && cp <= 0x1FAFF) || (cp >= 0x2600 && cp <= 0x27BF) || (cp >= 0x2B00 && cp <= 0x2BFF) ||
           cp == 0x231A || cp == 0x231B || cp == 0x23F0 || cp == 0x23F3;
}

// Marks that belong to the emoji before them: joiners, presentation selectors, keycaps.
bool JoinsEmoji(char32_t cp) { return cp == 0x200D || cp == 0xFE0F || cp == 0x20E3 || (cp >= 0xE0020 && cp <= 0xE007F); }
}  // namespace

std::vector<SdlFonts::Segment> SdlFonts::Segments(const std::string& text) {
    std::vector<Segment> segments;
    bool joining = false;  // the last emoji ended with a joiner: the next code point is part of it
    int flagHalves = 0;    // regional indicators pair up into one flag
    for (size_t i = 0; i < text.size();) {
        const size_t start = i;
        const char32_t cp = NextCodePoint(text, i);
        const std::string piece = text.substr(start, i - start);
        const bool skinTone = cp >= 0x1F3FB && cp <= 0x1F3FF;
        const bool flagHalf = cp >= 0x1F1E6 && cp <= 0x1F1FF;
        if (!segments.empty() && segments.back().emoji &&
            (joining || JoinsEmoji(cp) || skinTone || (flagHalf && flagHalves == 1))) {
            segments.back().text += piece;
            joining = cp == 0x200D;
            flagHalves = flagHalf ? flagHalves + 1 : flagHalves;
            continue;
        }
        joining = false;
        flagHalves = flagHalf ? 1 : 0;
        const bool emoji = IsEmoji(cp);
        if (!emoji && !segments.empty() && !segments.back().emoji) {
            segments.back().text += piece;
        } else {
            segments.push_back({piece, emoji});
        }
    }
    return segments;
}

SdlFonts::SdlFonts(FontFiles files) : files_(std::move(files)) {
    RequireFile(files_.regular);
    RequireFile(files_.bold);
    RequireFile(files_.emoji);
    if (TTF_WasInit() == 0 && TTF_Init() != 0) throw std::runtime_error(std::string("Text drawing failed to start: ") + TTF_GetError());
    emoji_ = TTF_OpenFont(files_.emoji.c_str(), kEmojiSize);
    if (emoji_ == nullptr) throw std::runtime_error("Unreadable font file: " + files_.emoji.string());
    Font(48.0F, false);  // proves the text fonts open, at start-up rather than mid-game
    Font(48.0F, true);
}

SdlFonts::~SdlFonts() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (emoji_ != nullptr) TTF_CloseFont(emoji_);
    TTF_Quit();
}

_TTF_Font* SdlFonts::Font(float fontSize, bool bold) {
    const std::pair<int, bool> key{PixelSize(fontSize), bold};
    if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    const std::filesystem::path& file = bold ? files_.bold : files_.regular;
    TTF_Font* font = TTF_OpenFont(file.c_str(), key.first);
    if (font == nullptr) throw std::runtime_error("Unreadable font file: " + file.string());
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_.emplace(key, font);
    return font;
}

Vec2 SdlFonts::Measure(const std::string& text, float fontSize, bool bold) {
    // The key is written into a kept string: layouts measure every frame.
    std::string& key = measureKey_;
    key = text;
    key += '\x1f';
    char digits[12];
    key.append(digits, static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, PixelSize(fontSize)).ptr - digits));
    key += bold ? 'b' : 'r';
    if (const auto found = measured_.find(key); found != measured_.end()) return found->second;
    TTF_Font* font = Font(fontSize, bold);
    Vec2 size{0.0F, static_cast<float>(TTF_FontHeight(font))};
    for (const Segment& segment : Segments(text)) {
        if (segment.emoji) {
            size.x += EmojiSize(segment.text, fontSize).x;
        } else {
            int w = 0;
            TTF_SizeUTF8(font, segment.text.c_str(), &w, nullptr);
            size.x += static_cast<float>(w);
        }
    }
    if (measured_.size() > kMeasureCacheLimit) measured_.clear();
    measured_.emplace(key, size);
    return size;
}

Vec2 SdlFonts::EmojiSize(const std::string& emoji, float fontSize) {
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(emoji_, emoji.c_str(), &w, &h);
    // As tall as the text's capitals and a little more, like emoji in a phone's text.
    const float scale = fontSize * 1.15F / static_cast<float>(std::max(h, 1));
    return {static_cast<float>(w) * scale, static_cast<float>(h) * scale};
}

SDL_Surface* SdlFonts::RenderText(const std::string& text, float fontSize, bool bold, Rgb color) {
    SDL_Surface* surface = TTF_RenderUTF8_Blended(Font(fontSize, bold), text.c_str(), SDL_Color{color.r, color.g, color.b, 255});
    if (surface == nullptr) throw std::runtime_error(std::string("Text cannot be drawn: ") + TTF_GetError());
    return surface;
}

SDL_Surface* SdlFonts::RenderEmoji(const std::string& emoji) {
    return TTF_RenderUTF8_Blended(emoji_, emoji.c_str(), SDL_Color{255, 255, 255, 255});
}

}  // namespace ll
