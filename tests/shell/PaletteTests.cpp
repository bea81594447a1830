// The palette read by everyone: texts stand out from what they are drawn on, and the colours that
// carry a meaning stay apart for players who cannot tell red from green.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "shell/Theme.h"

namespace ll::testing {
namespace {

using namespace Theme;

// Measures the theme's colours in two ways: contrast between a text and its ground, and the
// distance between two colours as different eyes see them. Both begin by turning the channels into
// linear light, since neither luminance nor the vision matrices hold for gamma-encoded values.
// Contrast then needs only luminance, while Difference passes the linear colour through a vision
// matrix into Lab and takes the straight-line distance there. The two tests at the end run tables
// of theme colours through these and name the pair that falls short.
float Linear(float channel) { return channel <= 0.04045F ? channel / 12.92F : std::pow((channel + 0.055F) / 1.055F, 2.4F); }

// Of an opaque colour, or of a see-through one laid on white (the cards most tints sit on).
std::array<float, 3> LinearRgb(Color c) {
    // Blending is done on the encoded channels, before linearising. A channel of 0.5 at alpha 0.14
    // becomes 0.07 + 0.86 = 0.93; at alpha 1 the channel is unchanged.
    const auto over = [&c](float channel) { return channel * c.a + (1.0F - c.a); };
    return {Linear(over(c.r)), Linear(over(c.g)), Linear(over(c.b))};
}

float Luminance(Color c) {
    const auto rgb = LinearRgb(c);
    // The weights add up to 1, so white gives 1 and black 0.
    return 0.2126F * rgb[0] + 0.7152F * rgb[1] + 0.0722F * rgb[2];
}

float Contrast(Color a, Color b) {
    const float la = Luminance(a);
    const float lb = Luminance(b);
    // The lighter colour always goes on top, so the order of the arguments does not matter. The
    // result runs from 1 for equal luminance to 1.05 / 0.05 = 21 for black on white.
    return (std::max(la, lb) + 0.05F) / (std::min(la, lb) + 0.05F);
}

using Vision = std::array<std::array<float, 3>, 3>;
// Colours as seen without the long or the middle cones (Viénot, Brettel and Mollon 1999).
constexpr Vision kTypical{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
// Each row adds up to 1, so greys pass unchanged. The first two rows are equal, which gives red
// and green the same value and leaves only blue to differ from them.
constexpr Vision kProtanopia{{{0.11238F, 0.88762F, 0}, {0.11238F, 0.88762F, 0}, {0.00401F, -0.00401F, 1}}};
constexpr Vision kDeuteranopia{{{0.29275F, 0.70725F, 0}, {0.29275F, 0.70725F, 0}, {-0.02234F, 0.02234F, 1}}};

std::array<float, 3> Lab(Color c, const Vision& vision) {
    const auto rgb = LinearRgb(c);
    std::array<float, 3> seen{};
    for (size_t i = 0; i < 3; ++i) {
        // The negative coefficients can push a channel out of range: pure green gives a blue of
        // -0.00401 without the long cones. Clamping keeps the result a displayable colour.
        seen[i] = std::clamp(vision[i][0] * rgb[0] + vision[i][1] * rgb[1] + vision[i][2] * rgb[2], 0.0F, 1.0F);
    }
    const float x = (0.4124F * seen[0] + 0.3576F * seen[1] + 0.1805F * seen[2]) / 0.95047F;
    const float y = 0.2126F * seen[0] + 0.7152F * seen[1] + 0.0722F * seen[2];
    const float z = (0.0193F * seen[0] + 0.1192F * seen[1] + 0.9505F * seen[2]) / 1.08883F;
    // Near black the cube root is too steep, so a straight line takes over there. White gives 1 on
    // each axis, hence a lightness of 116 - 16 = 100.
    const auto f = [](float t) { return t > 0.008856F ? std::cbrt(t) : 7.787F * t + 16.0F / 116.0F; };
    return {116.0F * f(y) - 16.0F, 500.0F * (f(x) - f(y)), 200.0F * (f(y) - f(z))};
}

float Difference(Color a, Color b, const Vision& vision) {
    const auto la = Lab(a, vision);
    const auto lb = Lab(b, vision);
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

TEST(Palette, EveryTextStandsOutFromWhatItIsDrawnOn) {
    struct Case {
        const char* what;
        Color text;
        Color ground;
    };
    const Case cases[] = {
        {"text on a card", Colors::Text, Colors::Surface},
        {"text on the screen", Colors::Text, Colors::Background},
        {"text on a row", Colors::Text, Colors::SurfaceAlt},
        {"muted text on a card", Colors::TextMuted, Colors::Surface},
        {"muted text on a row", Colors::TextMuted, Colors::SurfaceAlt},
        {"muted text on the screen", Colors::TextMuted, Colors::Background},
        {"a main button's caption", Colors::TextOnColor, Colors::Primary},
        {"a second button's caption", Colors::TextOnColor, Colors::Secondary},
        {"income and gains", Colors::Success, Colors::Surface},
        {"a price out of reach and losses", Colors::Danger, Colors::Surface},
        {"the money on its pill", Colors::Money, Colors::Money.WithAlpha(0.14F)},
        {"a badge's mark", Colors::TextOnColor, Colors::Danger},
        {"a greyed button's caption, which says why it is greyed", Colors::TextOnDisabled, Colors::Disabled},
        {"the money on a game's cabinet", Colors::MoneyOnDark, Color::Hex(0x24120A)},
    };
    // 4.5 is the WCAG AA minimum for text of normal size.
    for (const Case& c : cases) EXPECT_GE(Contrast(c.text, c.ground), 4.5F) << c.what;
}

TEST(Palette, ColoursThatCarryAMeaningStayApartInEveryVision) {
    struct Pair {
        const char* what;
        Color a;
        Color b;
    };
    const Pair pairs[] = {
        {"income against expenses", Colors::Success, Colors::Danger},
        {"the money against a price out of reach", Colors::Money, Colors::Danger},
        {"the health bar against the mood bar", Colors::Health, Colors::Mood},
        {"a price out of reach against a plain one", Colors::Danger, Colors::Text},
        {"a filled bar against its track", Colors::Health, Colors::BarTrack},
        {"the mood bar against its track", Colors::Mood, Colors::BarTrack},
    };
    // About where two flat patches stop reading as the same colour at a glance.
    constexpr float kApart = 20.0F;
    for (const Pair& pair : pairs) {
        // Each pair must pass in all three visions separately, as a pair far apart to typical eyes
        // can fall together once red and green merge.
        EXPECT_GE(Difference(pair.a, pair.b, kTypical), kApart) << pair.what;
        EXPECT_GE(Difference(pair.a, pair.b, kProtanopia), kApart) << pair.what << ", without red cones";
        EXPECT_GE(Difference(pair.a, pair.b, kDeuteranopia), kApart) << pair.what << ", without green cones";
    }
}

}  // namespace
}  // namespace ll::testing
