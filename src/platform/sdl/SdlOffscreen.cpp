/*
 * Draws into a 32-bit surface through SDL's software renderer and reads the same surface back for
 * PNG files, single colours and comparisons. The surface, the SDL renderer on it and the
 * SdlRenderer over both are built in that order and taken down in reverse.
 */
#include "platform/sdl/SdlOffscreen.h"

#include <SDL.h>

#include "platform/sdl/SdlImage.h"

#include <stdexcept>

namespace ll {

SdlOffscreen::SdlOffscreen(int width, int height, SdlFonts& fonts) {
    // The layout SDL's fastest software blitters read and write.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_ != nullptr) sdl_ = SDL_CreateSoftwareRenderer(surface_);
    // Reached by both failures, as sdl_ stays null without a surface. A constructor that throws
    // gets no destructor call, so the surface is freed here.
    if (sdl_ == nullptr) {
        if (surface_ != nullptr) SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("Offscreen drawing failed to start: ") + SDL_GetError());
    }
    renderer_ = std::make_unique<SdlRenderer>(sdl_, fonts, *surface_);
}

SdlOffscreen::~SdlOffscreen() {
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
}

void SdlOffscreen::SavePng(const std::filesystem::path& file) const {
    const SdlImage* image = SdlImage::Get();
    if (image == nullptr) throw std::runtime_error("Cannot write picture " + file.string() + ": the picture library is missing");
    if (image->SavePng(surface_, file.c_str()) != 0) {
        throw std::runtime_error("Cannot write picture " + file.string() + ": " + SDL_GetError());
    }
}

Color SdlOffscreen::PixelAt(int x, int y) const {
    // Rows lie pitch bytes apart and pixels four: (3, 2) is at 2 * pitch + 12. Nothing checks the
    // range, so x and y must lie inside the picture.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint32 pixel = 0;
    SDL_memcpy(&pixel, row + x * 4, sizeof pixel);
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    SDL_GetRGB(pixel, surface_->format, &r, &g, &b);
    return {r / 255.0F, g / 255.0F, b / 255.0F, 1.0F};
}

std::optional<Vec2> SdlOffscreen::FirstDifference(const SdlOffscreen& other) const {
    for (int y = 0; y < surface_->h; ++y) {
        const auto* row = static_cast<const Uint32*>(
            static_cast<const void*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch));
        const auto* otherRow = static_cast<const Uint32*>(
            static_cast<const void*>(static_cast<const Uint8*>(other.surface_->pixels) + y * other.surface_->pitch));
        // Equal rows are passed over whole, leaving out padding beyond w * 4 bytes. Alpha is
        // compared too, though PixelAt does not report it.
        if (SDL_memcmp(row, otherRow, static_cast<size_t>(surface_->w) * 4) == 0) continue;
        for (int x = 0; x < surface_->w; ++x) {
            if (row[x] != otherRow[x]) return Vec2{static_cast<float>(x), static_cast<float>(y)};
        }
    }
    return std::nullopt;
}

}  // namespace ll
