#pragma once
#include "engine/Component.h"

namespace ll {

// Overrides what layout groups read from an object. A negative value keeps the
// object's own preferred size (its label's text, its group's children, or its rect).
class LayoutElement : public Component {
public:
    LayoutElement() = default;
    LayoutElement(float width, float height) : preferredWidth(width), preferredHeight(height) {}

    float preferredWidth = -1.0F;
    float preferredHeight = -1.0F;
    float minWidth = -1.0F;
    float minHeight = -1.0F;
    // Share of the room left over that this object takes when its group expands children.
    float flexibleWidth = -1.0F;
    float flexibleHeight = -1.0F;
    // Laid out by hand: the parent's group neither moves nor counts it.
    bool ignoreLayout = false;
};

}  // namespace ll
