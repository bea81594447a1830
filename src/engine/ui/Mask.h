#pragma once
#include "engine/Component.h"

namespace ll {

// Clips its object's children to the object's rectangle: outside it they are neither
// drawn nor tapped. The object's own Image, if any, still draws as the mask's backdrop.
class Mask : public Component {
public:
    bool ClipsChildren() const override { return true; }
};

}  // namespace ll
