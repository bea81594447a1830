#pragma once
#include <SDL.h>

#include <algorithm>

namespace ll::RectMath {

// Rectangle sums done inline: SDL's own go through a call and its dynamic-loading table, and
// a frame cuts and tests rectangles tens of thousands of times.

// The part of a inside b, or an empty rectangle (w = h = 0) when they do not meet.
inline SDL_Rect Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::max(a.x, b.x);
    const int y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w);
    const int y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0 || a.w <= 0 || a.h <= 0 || b.w <= 0 || b.h <= 0) return {0, 0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

inline bool Meet(const SDL_Rect& a, const SDL_Rect& b) {
    const SDL_Rect o = Overlap(a, b);
    return o.w > 0;
}

// The smallest rectangle holding both (either may be empty).
inline SDL_Rect Bounding(const SDL_Rect& a, const SDL_Rect& b) {
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    const int x0 = std::min(a.x, b.x);
    const int y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

// The parts of r outside its overlap o with something else (o inside r, not empty): above,
// below, then left and right of o, each handed to each; none is empty.
template <class Each>
void Around(const SDL_Rect& r, const SDL_Rect& o, Each each) {
    if (o.y > r.y) each(SDL_Rect{r.x, r.y, r.w, o.y - r.y});
    if (o.y + o.h < r.y + r.h) each(SDL_Rect{r.x, o.y + o.h, r.w, r.y + r.h - o.y - o.h});
    if (o.x > r.x) each(SDL_Rect{r.x, o.y, o.x - r.x, o.h});
    if (o.x + o.w < r.x + r.w) each(SDL_Rect{o.x + o.w, o.y, r.x + r.w - o.x - o.w, o.h});
}

}  // namespace ll::RectMath
