#include "platform/sdl/SdlOffscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

namespace ll {

SdlOffscreen::SdlOffscreen(int width, int height, SdlFonts& fonts) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_ != nullptr) sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (sdl_ == nullptr) {
        if (surface_ != nullptr) SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("Offscreen drawing failed to start: ") + SDL_GetError());
    }
    renderer_ = std::make_unique<SdlRenderer>(sdl_, fonts);
}

SdlOffscreen::~SdlOffscreen() {
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
}

void SdlOffscreen::SavePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(surface_, file.c_str()) != 0) {
        throw std::runtime_error("Cannot write picture " + file.string() + ": " + IMG_GetError());
    }
}

Color SdlOffscreen::PixelAt(int x, int y) const {
    const auto* pixels = static_cast<const Uint8*>(surface_->pixels);
    const Uint8* p = pixels + y * surface_->pitch + x * 4;
    return {p[0] / 255.0F, p[1] / 255.0F, p[2] / 255.0F, 1.0F};
}

}  // namespace ll
