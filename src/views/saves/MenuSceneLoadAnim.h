#pragma once
#include "engine/Component.h"

namespace ll {

class Image;
class Label;

// The menu's loading overlay: the screen darkens while "Loading" and its dots fade in.
class MenuSceneLoadAnim : public Component {
public:
    Image* overlay = nullptr;
    Label* loadingText = nullptr;
    Label* dotsText = nullptr;
    float maxT = 0.3F;
    float maxA = 0.6F;
    float pointDelay = 0.3F;

protected:
    void OnEnable() override;

private:
    Sequence Fading();
    Sequence Dots();
};

}  // namespace ll
