/*
 * Keeps a short list of canvas rectangles, no two of which meet. Add merges a new rectangle with
 * the regions it meets; when the list grows past kMostRegions, JoinCheapestPair merges two more
 * and sends the result back through Add. The order of the list means nothing, as a removed
 * region's place is filled by the last one.
 */
#include "platform/sdl/DamageRegions.h"

#include <limits>

#include "platform/sdl/RectMath.h"

namespace ll {
namespace {

// Widened before multiplying, so a large area cannot overflow int.
int64_t AreaOf(const SDL_Rect& r) { return int64_t{r.w} * r.h; }

}  // namespace

void DamageRegions::Add(const SDL_Rect& rect) {
    if (rect.w <= 0 || rect.h <= 0) return;
    SDL_Rect joined = rect;
    // A join can grow into regions it missed before: go round until it overlaps none.
    for (bool grew = true; grew;) {
        grew = false;
        for (size_t i = 0; i < regions_.size();) {
            if (!RectMath::Meet(regions_[i], joined)) {
                ++i;
                continue;
            }
            joined = RectMath::Bounding(joined, regions_[i]);
            // i stays where it is, so the region moved into this place is tested next.
            regions_[i] = regions_.back();
            regions_.pop_back();
            grew = true;
        }
    }
    regions_.push_back(joined);
    if (regions_.size() > kMostRegions) JoinCheapestPair();
}

void DamageRegions::JoinCheapestPair() {
    size_t best0 = 0;
    size_t best1 = 1;
    int64_t bestWaste = std::numeric_limits<int64_t>::max();
    for (size_t i = 0; i < regions_.size(); ++i) {
        for (size_t j = i + 1; j < regions_.size(); ++j) {
            // The area a join would add: two 10 x 10 squares in a row with a gap of 10 give 300 -
            // 100 - 100 = 100.
            const int64_t waste =
                AreaOf(RectMath::Bounding(regions_[i], regions_[j])) - AreaOf(regions_[i]) - AreaOf(regions_[j]);
            if (waste < bestWaste) {
                bestWaste = waste;
                best0 = i;
                best1 = j;
            }
        }
    }
    const SDL_Rect joined = RectMath::Bounding(regions_[best0], regions_[best1]);
    // best1 goes first: it is the larger index, so filling its place leaves best0 valid.
    regions_[best1] = regions_.back();
    regions_.pop_back();
    regions_[best0] = regions_.back();
    regions_.pop_back();
    // The joined rectangle may meet other regions, hence Add. Two regions left and at most one
    // returns, so the limit holds and this does not recurse again.
    Add(joined);
}

void DamageRegions::ClipTo(const SDL_Rect& canvas) {
    for (size_t i = 0; i < regions_.size();) {
        regions_[i] = RectMath::Overlap(regions_[i], canvas);
        // Testing the width alone counts on Overlap giving no width when nothing is left.
        if (regions_[i].w > 0) {
            ++i;
            continue;
        }
        regions_[i] = regions_.back();
        regions_.pop_back();
    }
}

SDL_Rect DamageRegions::Bounds() const {
    SDL_Rect bounds{0, 0, 0, 0};
    for (const SDL_Rect& region : regions_) bounds = RectMath::Bounding(bounds, region);
    return bounds;
}

int64_t DamageRegions::Area() const {
    int64_t area = 0;
    // A plain sum counts no pixel twice, since the regions do not overlap.
    for (const SDL_Rect& region : regions_) area += AreaOf(region);
    return area;
}

}  // namespace ll
