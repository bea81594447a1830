#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace ll {

// Where a frame may differ from the last one, as a few rectangles that never overlap, so that
// each pixel in them is drawn once: a pulsing highlight and a ticking date far apart stay two
// small regions rather than one that spans the screen between them.
class DamageRegions {
public:
    // Past this many, the two that waste least when joined become one.
    static constexpr size_t kMostRegions = 8;

    void Clear() { regions_.clear(); }
    // Adds a rectangle (nothing when empty), joining it with every region it overlaps.
    void Add(const SDL_Rect& rect);
    // Cuts every region to the canvas, dropping those off it.
    void ClipTo(const SDL_Rect& canvas);
    const std::vector<SDL_Rect>& Regions() const { return regions_; }
    bool Empty() const { return regions_.empty(); }
    // The smallest rectangle holding every region.
    SDL_Rect Bounds() const;
    int64_t Area() const;

private:
    void JoinCheapestPair();

    std::vector<SDL_Rect> regions_;
};

}  // namespace ll
