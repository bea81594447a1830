#pragma once
#include "engine/Geometry.h"

namespace ll {

// Where an object sits inside its parent: anchors and pivot as fractions of the
// parent's rectangle (0,0 is the top left), an offset from the anchored pivot,
// a size added to the anchors' span, a scale about the pivot, and an alpha that
// multiplies into everything below.
struct RectTransform {
    Vec2 anchorMin{0.5F, 0.5F};
    Vec2 anchorMax{0.5F, 0.5F};
    Vec2 pivot{0.5F, 0.5F};
    Vec2 position{};
    Vec2 size{100.0F, 100.0F};
    Vec2 scale{1.0F, 1.0F};
    float alpha = 1.0F;

    void SetScale(float uniform) { scale = {uniform, uniform}; }
    // Fills the parent, inset by the given margins.
    void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0) {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        pivot = {0.5F, 0.5F};
        position = {(left - right) * 0.5F, (top - bottom) * 0.5F};
        size = {-(left + right), -(top + bottom)};
    }
    // Pins a fixed-size box to one anchor point of the parent, pivot on the same point.
    void Pin(Vec2 anchor, Vec2 offset, Vec2 boxSize) {
        anchorMin = anchorMax = pivot = anchor;
        position = offset;
        size = boxSize;
    }
    // The unscaled rectangle inside a parent of the given size, relative to the parent's top left.
    Rect LocalRect(Vec2 parentSize) const;
};

}  // namespace ll
