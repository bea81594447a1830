/*
 * Fits the frame to the screen: an aspect up to referenceAspect keeps referenceScale, anything
 * wider takes wideScale, and a zero height counts as the reference.
 */
#include "views/chance/WrapperScaler.h"

#include "engine/Engine.h"
#include "engine/Object.h"

namespace ll {

void WrapperScaler::Update() {
    if (frame == nullptr) return;
    const Vec2 screen = Engine::Get().screenSize;
    const float aspect = screen.y > 0.0F ? screen.x / screen.y : referenceAspect;
    frame->rect.SetScale(aspect <= referenceAspect ? referenceScale : wideScale);
}

}  // namespace ll
