/*
 * Keeps a bar's look and value and passes them to the fill image. Without a fill they are only
 * remembered, so fill must be set before the calls that should be seen.
 */
#include "views/catalogue/SliderCustom.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "shell/Theme.h"

namespace ll {

void SliderCustom::SetLook(Look look) {
    look_ = look;
    if (fill == nullptr) return;
    switch (look) {
        case Look::Inactive: fill->color = Theme::Colors::Disabled; break;
        case Look::Active: fill->color = Theme::Colors::Secondary; break;
        // The work-time boost: the colour of strong coffee.
        case Look::Coffee: fill->color = Color::Hex(0x8D5A3B); break;
    }
}

void SliderCustom::SetValue(float value) {
    // Callers may pass a ratio above one: 1.25 is kept as 1.
    value_ = std::clamp(value, 0.0F, 1.0F);
    if (fill != nullptr) fill->fillAmount = value_;
}

}  // namespace ll
