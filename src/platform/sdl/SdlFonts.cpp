#include "platform/sdl/SdlFonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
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
}  // namespace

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
    std::string key = text;
    key += '\x1f';
    key += std::to_string(PixelSize(fontSize));
    key += bold ? 'b' : 'r';
    if (const auto found = measured_.find(key); found != measured_.end()) return found->second;
    TTF_Font* font = Font(fontSize, bold);
    int w = 0;
    int h = TTF_FontHeight(font);
    if (!text.empty()) TTF_SizeUTF8(font, text.c_str(), &w, nullptr);
    if (measured_.size() > kMeasureCacheLimit) measured_.clear();
    const Vec2 size{static_cast<float>(w), static_cast<float>(h)};
    measured_.emplace(std::move(key), size);
    return size;
}

SDL_Surface* SdlFonts::RenderText(const std::string& text, float fontSize, bool bold) {
    if (text.empty()) return nullptr;
    return TTF_RenderUTF8_Blended(Font(fontSize, bold), text.c_str(), SDL_Color{255, 255, 255, 255});
}

SDL_Surface* SdlFonts::RenderEmoji(const std::string& emoji) {
    return TTF_RenderUTF8_Blended(emoji_, emoji.c_str(), SDL_Color{255, 255, 255, 255});
}

}  // namespace ll
