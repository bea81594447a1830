#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlRenderer.h"

struct SDL_Surface;

namespace ll {

// A canvas-sized picture in memory drawn by SDL's software renderer: frames drawn here
// need no display, so headless runs and tests can save what the game shows.
class SdlOffscreen {
public:
    SdlOffscreen(int width, int height, SdlFonts& fonts);
    ~SdlOffscreen();
    SdlOffscreen(const SdlOffscreen&) = delete;
    SdlOffscreen& operator=(const SdlOffscreen&) = delete;

    Renderer& Target() { return *renderer_; }
    // Raises std::runtime_error naming the file when it cannot be written.
    void SavePng(const std::filesystem::path& file) const;
    // The drawn colour at a pixel (alpha always 1).
    Color PixelAt(int x, int y) const;
    // The first pixel, row by row, where this picture and another of the same size differ.
    std::optional<Vec2> FirstDifference(const SdlOffscreen& other) const;

private:
    SDL_Surface* surface_ = nullptr;
    struct SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace ll
