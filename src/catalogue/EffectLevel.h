#pragma once
#include <string>

namespace ll {

// How strong a quick boost is once the best job ever held reaches workPower.
struct EffectLevel {
    std::string title;  // a designer label
    int workPower = 0;
    float effect = 0.0F;  // points of health or mood
};

}  // namespace ll
