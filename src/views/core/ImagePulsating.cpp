/*
 * Runs one alpha pulse over a text, a picture or both. They share t_ and fading_, so with both set
 * the clock advances twice an update and a phase passes in about half of T. Enabling restarts the
 * pulse.
 */
#include "views/core/ImagePulsating.h"

#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace ll {

void ImagePulsating::OnEnable() {
    t_ = 0.0F;
    fading_ = true;
    if (text != nullptr) text->color.a = StartAlpha();
    if (image != nullptr) image->color.a = StartAlpha();
    if (deathT > 0.0F) StartSequence(StopLater());
}

Sequence ImagePulsating::StopLater() {
    co_await Seconds(deathT);
    if (text != nullptr) text->color.a = StartAlpha();
    if (image != nullptr) image->color.a = StartAlpha();
    SetEnabled(false);
}

float ImagePulsating::Advance() {
    t_ += Time::deltaTime;
    const float c = deep * t_ / T;
    // With T and deep at 0.4, a t_ of 0.2 gives c 0.2: alpha 0.8 from full, 0.2 from zero.
    const float alpha = fading_ ? (from0 ? c : 1.0F - c) : (from0 ? deep - c : 1.0F - deep + c);
    if (t_ > T) {
        t_ = 0.0F;
        fading_ = !fading_;
    }
    return alpha;
}

void ImagePulsating::Update() {
    // The text and the picture each take their step, as the pulse has always run.
    if (text != nullptr) text->color.a = Advance();
    if (image != nullptr) image->color.a = Advance();
}

}  // namespace ll
