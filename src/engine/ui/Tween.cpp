/*
 * Runs timed changes of an object's rect as coroutines. Tween turns elapsed unscaled time into an
 * eased fraction and passes it to a callback once a frame; the other sequences await it with a
 * callback that sets position, scale or alpha. These callbacks hold the object by reference across
 * frames, so it must outlive the sequence.
 */
#include "engine/ui/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "engine/Time.h"

namespace ll {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }

float Eased(Ease ease, float t) {
    t = std::clamp(t, 0.0F, 1.0F);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.0F - std::pow(1.0F - t, 3.0F);
        case Ease::InOutCubic: return t < 0.5F ? 4.0F * t * t * t : 1.0F - std::pow(-2.0F * t + 2.0F, 3.0F) / 2.0F;
        case Ease::OutBack: {
            constexpr float c1 = 1.70158F;
            constexpr float c3 = c1 + 1.0F;
            // Rises above 1 before it settles: t = 0.5 gives about 1 - 0.338 + 0.425 = 1.09, so a
            // blend passes its goal for a moment and then returns.
            return 1.0F + c3 * std::pow(t - 1.0F, 3.0F) + c1 * std::pow(t - 1.0F, 2.0F);
        }
    }
    return t;
}

Sequence Tween(float seconds, Ease ease, std::function<void(float)> apply) {
    float elapsed = 0.0F;
    // With zero seconds the loop is skipped: nothing is divided by zero and apply runs once, with
    // 1.
    while (elapsed < seconds) {
        apply(Eased(ease, elapsed / seconds));
        co_await NextFrame();
        elapsed += Time::unscaledDeltaTime;
    }
    // The loop stops before the fraction reaches 1, so this call lands the value on its goal
    // whatever the frame rate.
    apply(1.0F);
}

Sequence MoveTo(Object& object, Vec2 position, float seconds, Ease ease) {
    // Read once, so the blend keeps its starting point while the callback overwrites the position.
    const Vec2 from = object.rect.position;
    co_await Tween(seconds, ease, [&object, from, position](float t) { object.rect.position = Lerp(from, position, t); });
}

Sequence ScaleTo(Object& object, Vec2 scale, float seconds, Ease ease) {
    const Vec2 from = object.rect.scale;
    co_await Tween(seconds, ease, [&object, from, scale](float t) { object.rect.scale = Lerp(from, scale, t); });
}

Sequence FadeTo(Object& object, float alpha, float seconds, Ease ease) {
    const float from = object.rect.alpha;
    co_await Tween(seconds, ease, [&object, from, alpha](float t) { object.rect.alpha = Lerp(from, alpha, t); });
}

Sequence Pop(Object& object, float amount, float seconds) {
    const Vec2 rest = object.rect.scale;
    co_await Tween(seconds, Ease::Linear, [&object, rest, amount](float t) {
        // Up quickly over the first third, back down over the rest.
        const float swell = t < 0.33F ? Eased(Ease::OutCubic, t / 0.33F) : 1.0F - Eased(Ease::InOutCubic, (t - 0.33F) / 0.67F);
        // The swell goes from 0 to 1 and back to 0, so the end is the resting scale again; an
        // amount of 0.12 peaks at 1.12 times that scale.
        object.rect.scale = rest * (1.0F + amount * swell);
    });
}

}  // namespace ll
