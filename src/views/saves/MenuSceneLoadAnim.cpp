/*
 * Fades the loading overlay in and cycles its dots, as two independent sequences started on
 * enabling.
 */
#include "views/saves/MenuSceneLoadAnim.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace ll {

void MenuSceneLoadAnim::OnEnable() {
    StartSequence(Fading());
    StartSequence(Dots());
}

Sequence MenuSceneLoadAnim::Fading() {
    float t = 0.0F;
    while (true) {
        // Halfway, at 0.15 of 0.3 seconds, f is 0.5 and the overlay's alpha 0.3. A maxT of zero
        // shows everything at once.
        const float f = maxT > 0.0F ? std::min(t / maxT, 1.0F) : 1.0F;
        if (overlay != nullptr) overlay->color.a = maxA * f;
        if (loadingText != nullptr) loadingText->color.a = f;
        if (dotsText != nullptr) dotsText->color.a = f;
        if (f >= 1.0F) break;
        co_await NextFrame();
        t += Time::unscaledDeltaTime;
    }
}

Sequence MenuSceneLoadAnim::Dots() {
    // Counts 1, 2, 3 and then 1 again.
    for (int count = 1;; count = count % 3 + 1) {
        if (dotsText != nullptr) dotsText->SetText(std::string(static_cast<size_t>(count), '.'));
        co_await RealSeconds(pointDelay);
    }
}

}  // namespace ll
