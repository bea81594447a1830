#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "platform/sdl/SdlBackdrop.h"

namespace ll {
namespace {

constexpr SDL_Color kCard{255, 255, 255, 255};
constexpr SDL_Color kGround{246, 239, 230, 255};

bool Same(const std::optional<SDL_Color>& a, const std::optional<SDL_Color>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->r == b->r && a->g == b->g && a->b == b->b);
}

// What lies under a rectangle after a few drawings, down to the pixel: pieces that meet inside
// an 8 × 8 cell must neither spoil nor hide each other.
TEST(Backdrop, KnowsThePlainColourUnderARectangleToThePixel) {
    struct Case {
        const char* what;
        std::function<void(SdlBackdrop&)> draw;
        SDL_Rect asked;
        std::optional<SDL_Color> under;
    };
    const std::vector<Case> cases = {
        {"a cleared canvas", [](SdlBackdrop&) {}, {0, 0, 100, 100}, kGround},
        {"inside a fill that ends inside a cell",
         [](SdlBackdrop& b) {
             b.Solid({3, 5, 30, 30}, kCard);
         },
         {3, 5, 30, 30},
         kCard},
        {"one pixel past that fill",
         [](SdlBackdrop& b) {
             b.Solid({3, 5, 30, 30}, kCard);
         },
         {3, 5, 31, 30},
         std::nullopt},
        {"two fills of one colour meeting inside a cell",
         [](SdlBackdrop& b) {
             b.Solid({10, 10, 13, 40}, kCard);
             b.Solid({23, 10, 13, 40}, kCard);
         },
         {12, 12, 20, 20},
         kCard},
        {"a see-through piece beside the rectangle in the same cell",
         [](SdlBackdrop& b) {
             b.Solid({0, 0, 64, 64}, kCard);
             b.Mixed({0, 0, 21, 64});  // a round corner's piece
         },
         {21, 0, 30, 30},
         kCard},
        {"a see-through piece on one pixel of the rectangle",
         [](SdlBackdrop& b) {
             b.Solid({0, 0, 64, 64}, kCard);
             b.Mixed({20, 40, 1, 1});
         },
         {0, 0, 64, 64},
         std::nullopt},
        {"a fill of another colour over part of a cell forgets the rest",
         [](SdlBackdrop& b) {
             b.Solid({0, 0, 4, 4}, kCard);
         },
         {4, 4, 4, 4},
         std::nullopt},
        {"off the canvas", [](SdlBackdrop&) {}, {-1, 0, 10, 10}, std::nullopt},
        {"past the canvas's far edge", [](SdlBackdrop&) {}, {90, 90, 20, 20}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SdlBackdrop backdrop;
        backdrop.Reset(100, 100);
        backdrop.Clear(kGround);
        c.draw(backdrop);
        EXPECT_TRUE(Same(backdrop.Under(c.asked), c.under));
    }
}

TEST(Backdrop, KnowsNothingOfACanvasNotYetDrawn) {
    SdlBackdrop backdrop;
    backdrop.Reset(64, 64);
    EXPECT_FALSE(backdrop.Under({0, 0, 8, 8}).has_value());
    backdrop.Solid({0, 0, 8, 8}, kCard);
    EXPECT_TRUE(Same(backdrop.Under({0, 0, 8, 8}), kCard));
    backdrop.Reset(64, 64);
    EXPECT_FALSE(backdrop.Under({0, 0, 8, 8}).has_value()) << "a reset forgets the last frame";
}

}  // namespace
}  // namespace ll
