#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace ll {

enum class ImageFill { None, Horizontal, Vertical, Radial };

// A picture, tinted and faded. The picture is a name the drawing backend resolves
// ("emoji:🚗", "art:heads/..."; see platform/render/PictureNames.h); empty draws a
// plain box in the colour, with round corners and a soft shadow when asked: cards,
// buttons and bars are plain boxes.
class Image : public Component {
public:
    Image() : Component(Kind::Image) {}
    explicit Image(std::string picture, Color tint = Color::White())
        : Component(Kind::Image), picture(std::move(picture)), color(tint) {}

    std::string picture;
    Color color = Color::White();
    bool preserveAspect = true;
    // Corner radius in canvas units for plain and panel boxes.
    float cornerRadius = 0.0F;
    bool shadow = false;
    Color shadowColor = Color::Hex(0x6B4A2B, 0.28F);
    float shadowBlur = 28.0F;
    Vec2 shadowOffset{0.0F, 10.0F};
    // A border inside a plain box's edge (a selected card, an input field); 0 draws none.
    float outlineWidth = 0.0F;
    Color outlineColor = Color::Hex(0xFF7043);
    // A fill bar: only fillAmount (0 … 1) of the picture shows, along the fill direction
    // (left to right, bottom to top, or clockwise from the top for a round timer).
    ImageFill fill = ImageFill::None;
    float fillAmount = 1.0F;
    bool raycastTarget = false;

    bool BlocksTaps() const override { return raycastTarget; }
};

template <>
inline constexpr Component::Kind KindOfType<Image> = Component::Kind::Image;

}  // namespace ll
