#pragma once
#include <SDL.h>
#include <SDL_image.h>

namespace ll {

// The picture library's functions the game uses, from its library loaded on first use:
// a run that draws no picture (the headless driver without screenshots) never maps it,
// nor the decoders it pulls in. Nothing when the library is not installed.
struct SdlImage {
    static const SdlImage* Get();

    decltype(&IMG_Load) Load = nullptr;
    decltype(&IMG_SavePNG) SavePng = nullptr;
};

}  // namespace ll
