#include "platform/sdl/SdlImage.h"

namespace ll {

// The browser build links the picture library in: a page loads no libraries of its own.
const SdlImage* SdlImage::Get() {
    static const SdlImage image{&IMG_Load, &IMG_SavePNG};
    return &image;
}

}  // namespace ll
