#pragma once
#include <functional>

#include "engine/Geometry.h"
#include "engine/Sequence.h"

namespace ll {

class Object;

enum class Ease { Linear, InCubic, OutCubic, InOutCubic, OutBack };

// The eased fraction for t in 0 … 1.
float Eased(Ease ease, float t);

// Calls apply with the eased fraction every frame for the given real seconds, ending
// exactly at 1. Start the result on a component that lives at least as long as what
// apply touches (usually one on the moved object or its parent):
//   StartSequence(MoveTo(panel, {0, 0}, 0.3F, Ease::OutCubic));
Sequence Tween(float seconds, Ease ease, std::function<void(float)> apply);

Sequence MoveTo(Object& object, Vec2 position, float seconds, Ease ease = Ease::OutCubic);
Sequence ScaleTo(Object& object, Vec2 scale, float seconds, Ease ease = Ease::OutCubic);
Sequence FadeTo(Object& object, float alpha, float seconds, Ease ease = Ease::InOutCubic);
// A quick swell and settle back to the current scale: taps, rewards, new badges.
Sequence Pop(Object& object, float amount = 0.12F, float seconds = 0.25F);

float Lerp(float a, float b, float t);
Vec2 Lerp(Vec2 a, Vec2 b, float t);

}  // namespace ll
