/*
 * Sets an image's picture and shows or hides its object to match.
 */
#include "shell/SpriteImage.h"

#include "engine/Object.h"
#include "engine/ui/Image.h"

namespace ll {

void ShowSprite(Image* image, const Sprite& sprite) {
    if (image == nullptr) return;
    image->picture = sprite;
    // Equal values mean a mismatch: shown without a picture, or hidden with one. Otherwise
    // SetActive is not called.
    if (image->GetObject().ActiveSelf() == sprite.empty()) image->GetObject().SetActive(!sprite.empty());
}

}  // namespace ll
