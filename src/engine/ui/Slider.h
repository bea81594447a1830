#pragma once
#include <algorithm>
#include <functional>

#include "engine/Component.h"

namespace ll {

// A value between a minimum and a maximum, shown as a bar with an optional handle.
class Slider : public Component {
public:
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

}  // namespace ll
