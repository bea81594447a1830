#pragma once
#include <algorithm>
#include <functional>

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace ll {

// A value between a minimum and a maximum, shown as a rounded bar filled from the
// left, with a round handle when showHandle. An interactable slider follows the finger.
class Slider : public Component {
public:
    Slider() : Component(Kind::Slider) {}

    Color trackColor = Color::Hex(0xF1E4D4);
    Color fillColor = Color::Hex(0xFF7043);
    Color handleColor = Color::White();
    bool showHandle = false;

    float minValue = 0.0F;
    float maxValue = 1.0F;
    bool interactable = false;
    std::function<void(float)> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value) {
        value = std::clamp(value, minValue, std::max(minValue, maxValue));
        if (value == value_) return;
        value_ = value;
        if (onValueChanged) onValueChanged(value_);
    }
    // Where the value stands between the ends, 0 … 1.
    float Normalized() const { return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0F; }

    bool IsInteractable() const override { return interactable; }

private:
    float value_ = 0.0F;
};

template <>
inline constexpr Component::Kind KindOfType<Slider> = Component::Kind::Slider;

}  // namespace ll
