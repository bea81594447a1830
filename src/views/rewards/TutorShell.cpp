/*
 * Pulses the highlight's alpha between zero and the value it had when enabled, using unscaled time
 * so that a changed time scale does not affect it.
 */
#include "views/rewards/TutorShell.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/ui/Image.h"

namespace ll {

void TutorShell::OnEnable() {
    startAlpha_ = image->color.a;
    time_ = 0.0F;
}

void TutorShell::Update() {
    time_ += Time::unscaledDeltaTime;
    // The absolute cosine starts at full alpha and repeats every pi/2, about 1.57 seconds.
    image->color.a = startAlpha_ * std::fabs(std::cos(2.0F * time_));
}

void TutorShell::OnDisable() { image->color.a = startAlpha_; }

}  // namespace ll
