#pragma once
#include "foundation/CharacterSpritesDatabases.h"

namespace ll {

class Image;

// Puts a picture on an image that may be missing. An image without a picture is hidden:
// an empty picture would draw as a plain box.
void ShowSprite(Image* image, const Sprite& sprite);

}  // namespace ll
