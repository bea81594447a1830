/*
 * Binds the picture library's loader and PNG writer once per process and hands each caller the
 * same function table, or nullptr when binding fails.
 */
#include "platform/sdl/SdlImage.h"

#include <utility>

#include "platform/SharedLibrary.h"

namespace ll {

const SdlImage* SdlImage::Get() {
    static const SharedLibrary library({"libSDL2_image-2.0.so.0", "libSDL2_image.so"});
    static const SdlImage* const image = [] {
        static SdlImage i;
        const bool bound = library.Bind(std::pair{&i.Load, "IMG_Load"}, std::pair{&i.SavePng, "IMG_SavePNG"});
        return bound ? &i : nullptr;
    }();
    return image;
}

}  // namespace ll
