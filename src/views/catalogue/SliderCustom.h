#pragma once
#include "engine/Component.h"

namespace ll {

class Image;

// The experience bar of a job card: a rounded fill whose colour tells the job's look.
class SliderCustom : public Component {
public:
    enum class Look { Inactive, Active, Coffee };

    Image* track = nullptr;
    Image* fill = nullptr;

    void SetLook(Look look);
    void SetValue(float value);
    float Value() const { return value_; }
    Look CurrentLook() const { return look_; }

private:
    Look look_ = Look::Inactive;
    float value_ = 0.0F;
};

}  // namespace ll
