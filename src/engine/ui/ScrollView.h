#pragma once
#include "engine/Component.h"
#include "engine/Geometry.h"

namespace ll {

class Object;

// A vertical list seen through its object's rectangle (the viewport, which clips).
// The content object is a child anchored to the viewport's top; the offset is how far
// it has scrolled up, from 0 (top) to the content's height less the viewport's.
// Drags move it and leave it gliding (inertia); the wheel steps it.
class ScrollView : public Component {
public:
    ScrollView() : Component(Kind::ScrollView) {}

    Object* content = nullptr;
    // Units the content moves per wheel notch.
    float wheelStep = 160.0F;
    // Speed kept after one second of gliding (the rest bleeds off smoothly).
    float decelerationRate = 0.135F;
    bool inertia = true;

    float Offset() const { return offset_; }
    void SetOffset(float offset);
    float MaxOffset() const;
    // 1 at the top, 0 at the bottom, as a scroll bar shows it.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    void ScrollToTop() { StopGliding(), SetOffset(0.0F); }
    void StopGliding() { velocity_ = 0.0F; }
    float Velocity() const { return velocity_; }
    // How visible the scroll bar is: 1 while the list moves, fading out soon after.
    float ScrollbarAlpha() const;
    bool showScrollbar = true;

    // A pointer drag: delta in canvas units (positive moves the content down, as a finger does).
    void BeginDrag();
    void Drag(float deltaY);
    void EndDrag();
    // Wheel notches, positive away from the player (scrolls towards the top).
    void Wheel(float notches);

    bool ClipsChildren() const override { return true; }
    bool BlocksTaps() const override { return true; }

protected:
    void Update() override;

private:
    void Apply();
    float offset_ = 0.0F;
    float velocity_ = 0.0F;  // units per second, in offset direction
    float dragVelocity_ = 0.0F;
    bool dragging_ = false;
    float sinceMoved_ = 1e9F;  // real seconds since the offset last changed
};

template <>
inline constexpr Component::Kind KindOfType<ScrollView> = Component::Kind::ScrollView;

}  // namespace ll
