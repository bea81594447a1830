#pragma once
#include "engine/Component.h"

namespace ll {

class Image;

// The answer to a used boost: a copy of its picture floats up and fades, then goes.
class RisingIcon : public Component {
public:
    static constexpr float Rise = 100.0F;
    static constexpr float Seconds = 0.5F;

    // A copy of the picture, over it, rising from where it stands.
    static void Play(const Image& picture);

protected:
    void Start() override;

private:
    Sequence Rising();
};

}  // namespace ll
