/*
 * Fades an object by animating its rect alpha in a sequence, whose handle stays in fade_ so that
 * FadeIn or FadeOut first stops the fade they started before.
 */
#include "engine/ui/FadeGroup.h"

#include "engine/Object.h"
#include "engine/ui/Tween.h"

namespace ll {

float FadeGroup::Alpha() const { return GetObject().rect.alpha; }
void FadeGroup::SetAlpha(float alpha) { GetObject().rect.alpha = alpha; }

Sequence FadeGroup::Fade(float to, float seconds) { return FadeTo(GetObject(), to, seconds, Ease::InOutCubic); }

void FadeGroup::FadeIn(float seconds) {
    StopSequence(fade_);
    GetObject().SetActive(true);
    interactable = true;
    fade_ = StartSequence(Fade(1.0F, seconds));
}

void FadeGroup::FadeOut(float seconds, bool deactivate) {
    StopSequence(fade_);
    fade_ = StartSequence(FadeOutThenHide(seconds, deactivate));
}

Sequence FadeGroup::FadeOutThenHide(float seconds, bool deactivate) {
    interactable = false;
    co_await Fade(0.0F, seconds);
    // Reached only when the fade has finished; a FadeIn that stops it midway leaves the object
    // active.
    if (deactivate) GetObject().SetActive(false);
}

}  // namespace ll
