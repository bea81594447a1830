/*
 * Checks that blending and filling 32-bit ARGB rows gives the exact rounded result, bit for bit.
 * The tests draw pixels from a seeded generator, keep a copy of the target, run the routine and
 * compare the whole row with a plain scalar reference, so a write outside the rectangle fails as
 * well. The step width is a switch shared by the whole process: the fixture sets it from the test
 * parameter and puts it back afterwards.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "platform/sdl/SurfacePixels.h"

namespace ll {
namespace {

// Straight colour s at alpha a over d, rounded: what every blend must come out as, whichever
// of its four-, eight- or one-pixel steps a pixel falls in.
uint32_t Expected(uint32_t s, uint32_t d, uint32_t a) {
    // Divides by 255 and rounds to nearest without a division: 255 * 255 = 65025 becomes 65153
    // with 128 added, then 65153 + 254 = 65407, and the last shift gives 255.
    const auto div255 = [](uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; };
    if (a == 0) return d;
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        out |= div255(((s >> shift) & 0xFF) * a + ((d >> shift) & 0xFF) * (255 - a)) << shift;
    }
    // The source counts as fully opaque here, since its strength is already in a; an opaque target
    // therefore stays opaque whatever a is.
    return out | (div255(255 * a + (d >> 24) * (255 - a)) << 24);
}

struct Surface {
    explicit Surface(int w) : s(SDL_CreateRGBSurfaceWithFormat(0, w, 1, 32, SDL_PIXELFORMAT_ARGB8888)) {}
    ~Surface() { SDL_FreeSurface(s); }
    // The surface has a single row, so x indexes the pixels directly and the pitch is not needed.
    uint32_t& At(int x) const { return static_cast<uint32_t*>(s->pixels)[x]; }
    SDL_Surface* s;
};

// Each test runs with the widest steps the processor has, and again with the narrow ones.
class SurfacePixelSteps : public testing::TestWithParam<bool> {
protected:
    void SetUp() override { SurfacePixels::TakeNarrowSteps(GetParam()); }
    void TearDown() override { SurfacePixels::TakeNarrowSteps(false); }
};

INSTANTIATE_TEST_SUITE_P(Steps, SurfacePixelSteps, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Narrow" : "Widest"; });

TEST_P(SurfacePixelSteps, BlendsMatchTheRoundedSumAtEveryWidthOffsetAndAlpha) {
    std::mt19937 random(7);
    for (const int alpha : {255, 200, 77, 1}) {
        // Width 21 is 8 + 8 + 4 + 1, so the range reaches a row that needs all three step sizes.
        for (int width = 1; width <= 21; ++width) {
            for (int offset = 0; offset < 3; ++offset) {
                Surface source(32);
                Surface target(32);
                for (int x = 0; x < 32; ++x) {
                    // Clear, opaque and in-between pixels, so that every path is taken.
                    const uint32_t a = x % 5 == 0 ? 0 : x % 5 == 1 ? 255 : random() & 0xFF;
                    source.At(x) = (a << 24) | (random() & 0xFFFFFF);
                    target.At(x) = 0xFF000000U | (random() & 0xFFFFFF);
                }
                Surface before(32);
                for (int x = 0; x < 32; ++x) before.At(x) = target.At(x);
                // Source and target start at the same offset, so source pixel x lands on target
                // pixel x and the check below can use one index for both.
                SurfacePixels::Copy(source.s, offset, 0, target.s, {offset, 0, width, 1}, static_cast<Uint8>(alpha), true);
                for (int x = 0; x < 32; ++x) {
                    const bool inside = x >= offset && x < offset + width;
                    const uint32_t s = source.At(x);
                    // Pixel alpha times the call's alpha, rounded in the same way: 128 at alpha
                    // 200 is 25600, which comes out as 100.
                    const uint32_t a = (((s >> 24) * static_cast<uint32_t>(alpha) + 128) +
                                        (((s >> 24) * static_cast<uint32_t>(alpha) + 128) >> 8)) >>
                                       8;
                    // An effective alpha of 255 needs both factors at 255; the source then
                    // replaces the target outright.
                    const uint32_t want = !inside ? before.At(x) : a == 255 ? (s | 0xFF000000U) : Expected(s, before.At(x), a);
                    ASSERT_EQ(target.At(x), want)
                        << "alpha " << alpha << ", width " << width << ", offset " << offset << ", pixel " << x;
                }
            }
        }
    }
}

TEST_P(SurfacePixelSteps, FillsMatchTheRoundedSumAtEveryWidthAndAlpha) {
    std::mt19937 random(11);
    // Opaque fills are written as they are, up to 32 pixels a step; see-through ones blend.
    for (const int alpha : {255, 254, 128, 3}) {
        for (int width = 1; width <= 45; ++width) {
            Surface target(48);
            Surface before(48);
            for (int x = 0; x < 48; ++x) before.At(x) = target.At(x) = 0xFF000000U | (random() & 0xFFFFFF);
            const SDL_Color colour{0xFF, 0x70, 0x43, static_cast<Uint8>(alpha)};
            SurfacePixels::Fill(target.s, {2, 0, width, 1}, colour);
            for (int x = 0; x < 48; ++x) {
                // 0xFF7043 is the fill colour packed as red, green, blue. The widest fill ends
                // before pixel 47, so there are untouched pixels on both sides of it.
                const uint32_t want =
                    x >= 2 && x < 2 + width ? Expected(0xFF7043, before.At(x), static_cast<uint32_t>(alpha)) : before.At(x);
                ASSERT_EQ(target.At(x), want) << "alpha " << alpha << ", width " << width << ", pixel " << x;
            }
        }
    }
}

}  // namespace
}  // namespace ll
