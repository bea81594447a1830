#pragma once
#include "engine/Component.h"

namespace ll {

class Image;

// The highlight around the control to tap: it pulses, and gets its own opacity back when put away.
class TutorShell : public Component {
public:
    Image* image = nullptr;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    float startAlpha_ = 1.0F;
    float time_ = 0.0F;
};

}  // namespace ll
