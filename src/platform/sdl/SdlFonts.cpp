#include "platform/sdl/SdlFonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "platform/Utf8.h"

namespace ll {
namespace {
constexpr int kEmojiSize = 109;  // the only size of the colour emoji font's bitmaps
// A screen measures a few hundred texts frame after frame; the date and the money tick on with
// new ones, so the cache is emptied now and then rather than let grow with the game's length.
constexpr size_t kMeasureCacheLimit = 4000;

void RequireFile(const std::filesystem::path& file) {
    if (!std::filesystem::is_regular_file(file)) throw std::runtime_error("Missing font file: " + file.string());
}

int PixelSize(float fontSize) { return std::max(1, static_cast<int>(std::lround(fontSize))); }

// No line of the portrait canvas shows more than a few dozen characters; past this many, a text (a name
// edited into a store, say) is cut before it costs a surface of gigabytes.
constexpr size_t kMostDrawnCodePoints = 400;
// Wider surfaces than this are refused by some drawing backends.
constexpr int kWidestLine = 8192;

// The part of a line that is drawn: UTF-8 only, at most kMostDrawnCodePoints long.
std::string DrawnPart(const std::string& text) { return Utf8::Repaired(Utf8::FirstCodePoints(text, kMostDrawnCodePoints)); }

// The beginning of a text and its size, for an error line.
std::string Quoted(const std::string& text) {
    constexpr size_t kShown = 40;
    const std::string shown(Utf8::FirstCodePoints(Utf8::Repaired(text), kShown));
    return "\"" + shown + (shown.size() < text.size() ? "…" : "") + "\" (" + std::to_string(text.size()) + " bytes)";
}

bool IsEmoji(char32_t cp) {
    return (cp >= 0x1F000 && cp <= 0x1FAFF) || (cp >= 0x2600 && cp <= 0x27BF) || (cp >= 0x2B00 && cp <= 0x2BFF) || cp == 0x231A ||
           cp == 0x231B || cp == 0x23F0 || cp == 0x23F3;
}

// Marks that belong to the emoji before them: joiners, presentation selectors, keycaps.
bool JoinsEmoji(char32_t cp) { return cp == 0x200D || cp == 0xFE0F || cp == 0x20E3 || (cp >= 0xE0020 && cp <= 0xE007F); }
}  // namespace

std::vector<SdlFonts::Segment> SdlFonts::Segments(const std::string& line) {
    const std::string text = DrawnPart(line);
    std::vector<Segment> segments;
    bool joining = false;  // the last emoji ended with a joiner: the next code point is part of it
    int flagHalves = 0;    // regional indicators pair up into one flag
    for (size_t i = 0; i < text.size();) {
        const size_t start = i;
        const char32_t cp = Utf8::Next(text, i);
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
    if (TTF_WasInit() == 0 && TTF_Init() != 0)
        throw std::runtime_error(std::string("Text drawing failed to start: ") + TTF_GetError());
    emoji_ = TTF_OpenFont(files_.emoji.c_str(), kEmojiSize);
    if (emoji_ == nullptr) throw std::runtime_error("Unreadable font file: " + files_.emoji.string());
    Font(48.0F, false);  // proves the text fonts open, at start-up rather than mid-game
    Font(48.0F, true);
}

SdlFonts::~SdlFonts() {
    for (const Face& face : faces_) {
        if (face.font != nullptr) TTF_CloseFont(face.font);
    }
    if (emoji_ != nullptr) TTF_CloseFont(emoji_);
    TTF_Quit();
}

_TTF_Font* SdlFonts::Font(float fontSize, bool bold) {
    Face& face = faces_[bold ? 1 : 0];
    const int size = PixelSize(fontSize);
    if (face.font == nullptr) {
        const std::filesystem::path& file = bold ? files_.bold : files_.regular;
        face.font = TTF_OpenFont(file.c_str(), size);
        if (face.font == nullptr) throw std::runtime_error("Unreadable font file: " + file.string());
        TTF_SetFontHinting(face.font, TTF_HINTING_LIGHT);
        face.size = size;
    } else if (face.size != size) {
        // One face of each style, set to the size asked for: the game's screens use some forty sizes,
        // and a face opened for each held its own tables and glyphs. Texts are drawn once and kept,
        // and their sizes remembered, so the glyphs a size change lets go are seldom wanted again.
        if (TTF_SetFontSize(face.font, size) != 0)
            throw std::runtime_error(std::string("Text drawing failed: ") + TTF_GetError());
        face.size = size;
    }
    return face.font;
}

Vec2 SdlFonts::Measure(const std::string& line, float fontSize, bool bold) {
    // The key is the line as given, written into a kept string: layouts measure every frame,
    // and what part of it is drawn follows from the line alone.
    std::string& key = measureKey_;
    key = line;
    key += '\x1f';
    char digits[12];
    key.append(digits, static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, PixelSize(fontSize)).ptr - digits));
    key += bold ? 'b' : 'r';
    if (const auto found = measured_.find(key); found != measured_.end()) return found->second;
    const std::string text = DrawnPart(line);
    TTF_Font* font = Font(fontSize, bold);
    Vec2 size{0.0F, static_cast<float>(TTF_FontHeight(font))};
    for (const Segment& segment : Segments(text)) {
        if (segment.emoji) {
            size.x += EmojiSize(segment.text, fontSize).x;
        } else {
            int w = 0;
            TTF_SizeUTF8(font, segment.text.c_str(), &w, nullptr);
            size.x += static_cast<float>(std::min(w, kWidestLine));
        }
    }
    if (measured_.size() > kMeasureCacheLimit) measured_.clear();
    measured_.emplace(key, size);
    return size;
}

Vec2 SdlFonts::EmojiSize(const std::string& emoji, float fontSize) {
    auto found = emojiSizes_.find(emoji);
    if (found == emojiSizes_.end()) {
        int w = 0;
        int h = 0;
        TTF_SizeUTF8(emoji_, emoji.c_str(), &w, &h);
        DropEmojiGlyphs();
        if (emojiSizes_.size() > kMeasureCacheLimit) emojiSizes_.clear();
        found = emojiSizes_.emplace(emoji, Vec2{static_cast<float>(w), static_cast<float>(h)}).first;
    }
    const Vec2 size = found->second;
    // As tall as the text's capitals and a little more, like emoji in a phone's text.
    const float scale = fontSize * 1.15F / std::max(size.y, 1.0F);
    return {size.x * scale, size.y * scale};
}

SDL_Surface* SdlFonts::RenderText(const std::string& line, float fontSize, bool bold, Rgb color) {
    TTF_Font* font = Font(fontSize, bold);
    std::string text = DrawnPart(line);
    int fitting = 0;
    int count = 0;
    // Cut where the line would outgrow a surface: drawn as far as it can be.
    if (TTF_MeasureUTF8(font, text.c_str(), kWidestLine, &fitting, &count) == 0) {
        text = std::string(Utf8::FirstCodePoints(text, static_cast<size_t>(count)));
    }
    SDL_ClearError();  // the reason given must be this text's, not an older failure's
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{color.r, color.g, color.b, 255});
    if (surface != nullptr) return surface;
    int width = 0;
    // Nothing visible (only joiners or spaces of no width) is drawn as nothing.
    if (TTF_SizeUTF8(font, text.c_str(), &width, nullptr) == 0 && width == 0) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface != nullptr) return surface;
    }
    const std::string reason = TTF_GetError();
    throw std::runtime_error("Text " + Quoted(line) + " cannot be drawn: " + (reason.empty() ? "no reason given" : reason));
}

SDL_Surface* SdlFonts::RenderEmoji(const std::string& emoji) {
    SDL_Surface* surface = TTF_RenderUTF8_Blended(emoji_, emoji.c_str(), SDL_Color{255, 255, 255, 255});
    DropEmojiGlyphs();
    return surface;
}

void SdlFonts::DropEmojiGlyphs() {
    // Each emoji glyph is a colour picture of 109 pixels square, and the font keeps every one it
    // has loaded: the caller keeps what it draws at the size it draws it, so the font's copies only
    // doubled it, megabytes after a few screens. Setting the size again empties them.
    TTF_SetFontSize(emoji_, kEmojiSize);
}

}  // namespace ll
