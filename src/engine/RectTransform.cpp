/*
 * Works out a child's box from its parent's size.
 */
#include "engine/RectTransform.h"

namespace ll {

Rect RectTransform::LocalRect(Vec2 parentSize) const {
    const float ax0 = anchorMin.x * parentSize.x;
    const float ay0 = anchorMin.y * parentSize.y;
    const float ax1 = anchorMax.x * parentSize.x;
    const float ay1 = anchorMax.y * parentSize.y;
    // Anchors 0 and 1, pivot 0.5 and size -20 in a 200 wide parent give w 180, pivotX 100 and x
    // 10.
    const float w = (ax1 - ax0) + size.x;
    const float h = (ay1 - ay0) + size.y;
    const float pivotX = ax0 + (ax1 - ax0) * pivot.x + position.x;
    const float pivotY = ay0 + (ay1 - ay0) * pivot.y + position.y;
    return {pivotX - w * pivot.x, pivotY - h * pivot.y, w, h};
}

}  // namespace ll
