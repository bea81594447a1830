#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace ll {

enum class ImageFill { None, Horizontal, Vertical, Radial };

// A picture, tinted and faded. The picture is a name the drawing backend
// resolves ("emoji:🚗", "art:head/...", "panel:rounded"); empty draws a plain box.
class Image : public Component {
public:
    Image() = default;
    explicit Image(std::string picture, Color tint = Color::White()) : picture(std::move(picture)), color(tint) {}

    std::string picture;
    Color color = Color::White();
    bool preserveAspect = true;
    // Corner radius in canvas units for plain and panel boxes.
    float cornerRadius = 0.0F;
    bool shadow = false;
    // A fill bar: only fillAmount (0 … 1) of the picture shows, along the fill direction.
    ImageFill fill = ImageFill::None;
    float fillAmount = 1.0F;
    bool raycastTarget = false;

    bool BlocksTaps() const override { return raycastTarget; }
};

}  // namespace ll
