#pragma once
#include "engine/Component.h"

namespace ll {

// Shrinks the machine's frame on screens wider than a phone's, so that it keeps clear of the edges.
class WrapperScaler : public Component {
public:
    Object* frame = nullptr;
    float referenceAspect = 0.56F;
    float referenceScale = 1.0F;
    float wideScale = 0.8F;

protected:
    void Update() override;
};

}  // namespace ll
