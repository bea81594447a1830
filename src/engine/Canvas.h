#pragma once
#include "engine/Component.h"
#include "engine/Geometry.h"

namespace ll {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class MatchMode { MatchWidthOrHeight, Expand, Shrink };

// A root of drawing: its children draw in sibling order, canvases by sort order.
class Canvas : public Component {
public:
    Canvas() : Component(Kind::Canvas) {}

    static constexpr float ReferenceWidth = 1080.0F;
    static constexpr float ReferenceHeight = 1920.0F;

    int sortOrder = 0;
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    MatchMode matchMode = MatchMode::MatchWidthOrHeight;
    Vec2 referenceResolution{ReferenceWidth, ReferenceHeight};
    float referencePixelsPerUnit = 100.0F;
    float matchWidthOrHeight = 0.5F;
    // Taps stop here when true, even on empty parts of the canvas (modal overlays).
    bool blocksTaps = false;
};

template <>
inline constexpr Component::Kind KindOfType<Canvas> = Component::Kind::Canvas;

}  // namespace ll
