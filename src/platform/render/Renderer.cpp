/*
 * Supplies the parts of drawing that backends share: a fallback for a shape over its shadow, and a
 * stack of clips. Each stored clip is already cut to those outside it, so the top one alone
 * describes the clipping.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

namespace ll {

void Renderer::FillRoundedRectOnShadow(const Rect& rect, float radius, Color color, const Rect& shadow, float blur,
                                       Color shadowColor) {
    DrawShadow(shadow, radius, blur, shadowColor, true);
    FillRoundedRect(rect, radius, color);
}

void Renderer::PushClip(const Rect& rect) {
    Rect clip = rect;
    if (!clips_.empty()) {
        const Rect& outer = clips_.back();
        const float x0 = std::max(clip.x, outer.x);
        const float y0 = std::max(clip.y, outer.y);
        const float x1 = std::min(clip.x + clip.w, outer.x + outer.w);
        const float y1 = std::min(clip.y + clip.h, outer.y + outer.h);
        // Clips that do not meet get zero size, not a negative one: x 0 to 10 inside x 20 to 30
        // gives x0 20, x1 10 and width 0.
        clip = {x0, y0, std::max(0.0F, x1 - x0), std::max(0.0F, y1 - y0)};
    }
    clips_.push_back(clip);
    ApplyClip(clip);
}

void Renderer::PopClip() {
    if (clips_.empty()) return;
    clips_.pop_back();
    ApplyClip(clips_.empty() ? std::nullopt : std::optional<Rect>(clips_.back()));
}

}  // namespace ll
