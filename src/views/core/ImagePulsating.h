#pragma once
#include "engine/Component.h"

namespace ll {

class Image;
class Label;

// Blinks a text and/or a picture to catch the eye: the alpha sinks by `deep` and comes
// back every period `T`, for `deathT` seconds when that is above 0, else for as long as
// the component is on.
class ImagePulsating : public Component {
public:
    Label* text = nullptr;
    Image* image = nullptr;
    float T = 0.4F;
    float deep = 0.4F;
    bool from0 = false;
    float deathT = 0.0F;

protected:
    void OnEnable() override;
    void Update() override;

private:
    float StartAlpha() const { return from0 ? 0.0F : 1.0F; }
    float Advance();
    Sequence StopLater();

    float t_ = 0.0F;
    bool fading_ = true;
};

}  // namespace ll
