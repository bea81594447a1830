#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "engine/Time.h"

namespace ll {

float ScrollView::MaxOffset() const {
    if (content == nullptr) return 0.0F;
    const float viewport = GetObject().WorldRect().h;
    const float contentHeight = content->WorldRect().h;
    return std::max(0.0F, contentHeight - viewport) / std::max(1e-6F, GetObject().WorldScale().y);
}

void ScrollView::SetOffset(float offset) {
    const float before = offset_;
    offset_ = offset;
    Apply();
    if (offset_ != before) sinceMoved_ = 0.0F;
}

float ScrollView::ScrollbarAlpha() const {
    if (!showScrollbar) return 0.0F;
    if (dragging_) return 1.0F;
    // Holds for half a second, then fades over a quarter.
    return std::clamp(1.0F - (sinceMoved_ - 0.5F) / 0.25F, 0.0F, 1.0F);
}

float ScrollView::NormalizedPosition() const {
    const float max = MaxOffset();
    return max <= 0.0F ? 1.0F : 1.0F - offset_ / max;
}

void ScrollView::SetNormalizedPosition(float position) { SetOffset((1.0F - std::clamp(position, 0.0F, 1.0F)) * MaxOffset()); }

void ScrollView::BeginDrag() {
    dragging_ = true;
    velocity_ = dragVelocity_ = 0.0F;
}

void ScrollView::Drag(float deltaY) {
    SetOffset(offset_ - deltaY);
    // Smoothed, so one jittery event at release does not fling the list.
    const float dt = std::max(Time::unscaledDeltaTime, 1.0F / 240.0F);
    dragVelocity_ = dragVelocity_ * 0.5F + (-deltaY / dt) * 0.5F;
}

void ScrollView::EndDrag() {
    dragging_ = false;
    velocity_ = inertia ? dragVelocity_ : 0.0F;
    dragVelocity_ = 0.0F;
}

void ScrollView::Wheel(float notches) {
    StopGliding();
    SetOffset(offset_ - notches * wheelStep);
}

void ScrollView::Update() {
    sinceMoved_ += Time::unscaledDeltaTime;
    if (dragging_) {
        // A finger held still stops the glide it would give.
        dragVelocity_ *= std::pow(0.001F, Time::unscaledDeltaTime);
        return;
    }
    if (velocity_ == 0.0F) {
        Apply();  // the content may have grown or shrunk since the last frame
        return;
    }
    const float dt = Time::unscaledDeltaTime;
    const float before = offset_;
    SetOffset(offset_ + velocity_ * dt);
    velocity_ *= std::pow(decelerationRate, dt);
    if (std::fabs(velocity_) < 1.0F || offset_ == before) velocity_ = 0.0F;
}

void ScrollView::Apply() {
    // The one place the offset is held inside the content; every move comes through here.
    offset_ = std::clamp(offset_, 0.0F, MaxOffset());
    if (content == nullptr) return;
    content->rect.anchorMin.y = content->rect.anchorMax.y = 0.0F;
    content->rect.pivot.y = 0.0F;
    content->rect.position.y = -offset_;
}

}  // namespace ll
