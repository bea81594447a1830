#pragma once
#include "engine/Component.h"
#include "engine/Sequence.h"

namespace ll {

// Fades and gates a whole subtree. The alpha is the object's own rect alpha, so it
// multiplies into everything below. interactable false keeps taps from reaching
// anything inside (they stop here); blocksTaps false lets taps fall through the
// subtree to what lies below it, as if it were not there.
class FadeGroup : public Component {
public:
    bool interactable = true;
    bool blocksTaps = true;

    float Alpha() const;
    void SetAlpha(float alpha);

    // Fades to an alpha over real seconds (smooth at both ends). The returned sequence
    // may be awaited by another; FadeIn/FadeOut start it on this group.
    Sequence Fade(float to, float seconds);
    // Shows the object and fades it in; taps work during the fade.
    void FadeIn(float seconds = 0.25F);
    // Fades out with taps off, then hides the object when deactivate is true.
    void FadeOut(float seconds = 0.25F, bool deactivate = true);
    bool Fading() const { return IsSequenceRunning(fade_); }

    bool DisablesTapsBelow() const override { return !interactable; }
    bool PassesTapsThrough() const override { return !blocksTaps; }

private:
    Sequence FadeOutThenHide(float seconds, bool deactivate);
    int fade_ = 0;
};

}  // namespace ll
