#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/DamageRegions.h"
#include "platform/sdl/RectMath.h"

namespace ll {
namespace {

bool Inside(const SDL_Rect& inner, const std::vector<SDL_Rect>& regions) {
    for (const SDL_Rect& region : regions) {
        if (RectMath::Overlap(inner, region).w == inner.w && RectMath::Overlap(inner, region).h == inner.h) return true;
    }
    return false;
}

// Each pixel of the regions is drawn once, so they must never overlap, and each rectangle added
// must lie whole inside one of them.
TEST(DamageRegions, CoverEveryRectangleAddedWithoutOverlapping) {
    const struct {
        const char* what;
        std::vector<SDL_Rect> added;
        size_t regions;
    } cases[] = {
        {"nothing", {}, 0},
        {"an empty rectangle", {{5, 5, 0, 10}}, 0},
        {"two far apart stay two", {{0, 0, 10, 10}, {500, 900, 20, 20}}, 2},
        {"two overlapping become one", {{0, 0, 10, 10}, {5, 5, 10, 10}}, 1},
        {"touching is no overlap", {{0, 0, 10, 10}, {10, 0, 10, 10}}, 2},
        {"a join that reaches a third takes it in", {{0, 0, 10, 10}, {30, 0, 10, 10}, {15, 20, 10, 10}, {0, 5, 40, 20}}, 1},
        {"past the most, the closest are joined",
         {{0, 0, 4, 4},
          {100, 0, 4, 4},
          {200, 0, 4, 4},
          {300, 0, 4, 4},
          {400, 0, 4, 4},
          {500, 0, 4, 4},
          {600, 0, 4, 4},
          {700, 0, 4, 4},
          {800, 0, 4, 4},
          {806, 0, 4, 4}},
         DamageRegions::kMostRegions},
    };
    for (const auto& each : cases) {
        DamageRegions damage;
        for (const SDL_Rect& rect : each.added) damage.Add(rect);
        const std::vector<SDL_Rect>& regions = damage.Regions();
        EXPECT_EQ(regions.size(), each.regions) << each.what;
        for (size_t i = 0; i < regions.size(); ++i) {
            for (size_t j = i + 1; j < regions.size(); ++j) EXPECT_FALSE(RectMath::Meet(regions[i], regions[j])) << each.what;
        }
        for (const SDL_Rect& rect : each.added) {
            if (rect.w > 0 && rect.h > 0) {
                EXPECT_TRUE(Inside(rect, regions)) << each.what;
            }
        }
    }
}

TEST(DamageRegions, AreCutToTheCanvas) {
    DamageRegions damage;
    damage.Add({-20, -20, 30, 30});
    damage.Add({2000, 10, 30, 30});
    damage.Add({1070, 1900, 30, 30});
    damage.ClipTo({0, 0, 1080, 1920});
    ASSERT_EQ(damage.Regions().size(), 2U);
    EXPECT_EQ(damage.Area(), 10 * 10 + 10 * 20);
    const SDL_Rect bounds = damage.Bounds();
    EXPECT_EQ(bounds.x, 0);
    EXPECT_EQ(bounds.y, 0);
    EXPECT_EQ(bounds.x + bounds.w, 1080);
    EXPECT_EQ(bounds.y + bounds.h, 1920);
}

}  // namespace
}  // namespace ll
