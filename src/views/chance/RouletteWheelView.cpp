/*
 * Paints the roulette wheel and its ball from the angles and ball height that the Roulette
 * singleton holds, and keeps no motion of its own. Views on the card and on the table screen
 * therefore turn together. Draw works from back to front: rim discs, pockets, numbers, cone, fixed
 * mark, ball. Triangles are gathered in one list per colour so that each colour is filled in one
 * call, and sizes are fractions of the radius R.
 */
#include "views/chance/RouletteWheelView.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "chance/Roulette.h"
#include "chance/RouletteWheel.h"
#include "platform/render/Renderer.h"

namespace ll {
namespace {

constexpr Color kRimDark = Color::Hex(0x4A2C12);
constexpr Color kRim = Color::Hex(0x8A5A2E);
constexpr Color kTrack = Color::Hex(0x2E1A0B);
constexpr Color kGold = Color::Hex(0xE9B949);
constexpr Color kRed = Color::Hex(0xC62828);
constexpr Color kBlack = Color::Hex(0x1F1B1A);
constexpr Color kGreen = Color::Hex(0x1E8E4E);
constexpr Color kCone = Color::Hex(0x6B3F1D);
constexpr Color kConeLight = Color::Hex(0x9C6330);
constexpr Color kBall = Color::Hex(0xFAFAFA);
constexpr Color kShadow = Color::Hex(0x000000, 0.35F);
// Each pocket's arc is approximated by this many flat pieces of two triangles, 18 points in all.
constexpr int kWedgeSteps = 3;

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0F; }

// A point at an angle clockwise from twelve o'clock.
Vec2 At(Vec2 centre, float degrees, float radius) {
    // The sine and cosine are swapped from the usual form and y is subtracted because it points
    // down: 0 degrees is straight up, 90 is to the right.
    const float a = Radians(degrees);
    return {centre.x + std::sin(a) * radius, centre.y - std::cos(a) * radius};
}

// Multiplies and does not replace, so the 0.35 shadow at a view alpha of 0.5 becomes 0.175.
Color Faded(Color color, float alpha) { return color.WithAlpha(color.a * alpha); }

void Disc(Renderer& r, Vec2 centre, float radius, Color color) {
    r.FillRoundedRect({centre.x - radius, centre.y - radius, radius * 2.0F, radius * 2.0F}, radius, color);
}

}  // namespace

RouletteWheelView::RouletteWheelView() {
    // Room for 730 points, more than the 666 of all 37 pockets together, so filling a list while
    // drawing does not have to allocate.
    for (auto* list : {&red_, &black_, &green_, &gold_}) list->reserve(37 * kWedgeSteps * 6 + 64);
}

void RouletteWheelView::AddWedge(std::vector<Vec2>& into, Vec2 centre, float from, float to, float inner, float outer) const {
    for (int step = 0; step < kWedgeSteps; ++step) {
        const float a = from + (to - from) * static_cast<float>(step) / kWedgeSteps;
        const float b = from + (to - from) * static_cast<float>(step + 1) / kWedgeSteps;
        const Vec2 p1 = At(centre, a, inner), p2 = At(centre, a, outer), p3 = At(centre, b, outer), p4 = At(centre, b, inner);
        // Two triangles that share the diagonal from p1 to p3 make up one piece of the ring.
        into.insert(into.end(), {p1, p2, p3, p1, p3, p4});
    }
}

void RouletteWheelView::AddSpoke(Vec2 centre, float angle, float length, float width) {
    const Vec2 tip = At(centre, angle, length);
    // The base runs through the centre at right angles to the spoke, so it is twice width across.
    const Vec2 left = At(centre, angle - 90.0F, width), right = At(centre, angle + 90.0F, width);
    gold_.insert(gold_.end(), {left, tip, right});
}

void RouletteWheelView::Draw(Renderer& r, const Rect& rect, Vec2 scale, float alpha) {
    const Roulette* table = Roulette::TryInstance();
    if (table == nullptr) return;
    const Vec2 centre = rect.Center();
    // The shorter side decides, so the wheel stays round in a rectangle that is not square.
    const float R = std::min(rect.w, rect.h) * 0.5F;
    const float wheel = table->wheelAngle;

    r.DrawShadow({centre.x - R, centre.y - R + R * 0.04F, 2 * R, 2 * R}, R, R * 0.08F, Faded(kShadow, alpha), true);
    // Each smaller disc covers the middle of the last, leaving rings: the dark rim, for example,
    // shows only from 0.95 R to R.
    Disc(r, centre, R, Faded(kRimDark, alpha));
    Disc(r, centre, R * 0.95F, Faded(kRim, alpha));
    Disc(r, centre, R * 0.90F, Faded(kTrack, alpha));
    Disc(r, centre, R * 0.805F, Faded(kGold, alpha));

    red_.clear(), black_.clear(), green_.clear(), gold_.clear();
    // Narrows each wedge a little. The gold disc beneath shows wherever the wedges leave it
    // uncovered, as in the thin ring from 0.80 R to 0.805 R.
    const float half = RouletteWheel::angle2 * 0.94F;
    for (int k = 0; k < RouletteWheel::Pockets; ++k) {
        const int number = RouletteWheel::numbers[static_cast<size_t>(k)];
        const float middle = wheel + RouletteWheel::angle * static_cast<float>(k);
        auto& list = number == 0 ? green_ : RouletteWheel::IsRed(number) ? red_ : black_;
        AddWedge(list, centre, middle - half, middle + half, R * 0.60F, R * 0.80F);
    }
    r.FillTriangles(red_, Faded(kRed, alpha));
    r.FillTriangles(black_, Faded(kBlack, alpha));
    r.FillTriangles(green_, Faded(kGreen, alpha));

    // Numbers, measured once per size.
    const float fontSize = R * 0.085F;
    // An exact comparison is enough, as the same R gives the same fontSize. The sizes are stored
    // by number, not by place on the wheel, and the loop below looks them up that way.
    if (measuredAt_ != fontSize) {
        for (int n = 0; n < RouletteWheel::Pockets; ++n)
            numberSizes_[static_cast<size_t>(n)] = r.MeasureText(std::to_string(n), fontSize, true);
        measuredAt_ = fontSize;
    }
    for (int k = 0; k < RouletteWheel::Pockets; ++k) {
        const int number = RouletteWheel::numbers[static_cast<size_t>(k)];
        const Vec2 at = At(centre, wheel + RouletteWheel::angle * static_cast<float>(k), R * 0.71F);
        const Vec2 size = numberSizes_[static_cast<size_t>(number)];
        r.DrawText(std::to_string(number), {at.x - size.x * 0.5F, at.y - size.y * 0.5F}, fontSize, true,
                   Faded(Color::White(), alpha));
    }

    // The cone and its turret turn with the wheel.
    Disc(r, centre, R * 0.58F, Faded(kCone, alpha));
    Disc(r, centre, R * 0.42F, Faded(kConeLight, alpha));
    for (int spoke = 0; spoke < 4; ++spoke) AddSpoke(centre, wheel + 90.0F * static_cast<float>(spoke), R * 0.36F, R * 0.035F);
    // gold_ holds just the four spokes here; it is emptied below before the mark is added, or the
    // spokes would be painted again over the turret.
    r.FillTriangles(gold_, Faded(kGold, alpha));
    Disc(r, centre, R * 0.09F, Faded(kGold, alpha));
    Disc(r, centre, R * 0.05F, Faded(Color::Hex(0xFFF3C4), alpha));

    // The zero mark above the rim, fixed to the table.
    gold_.clear();
    // Uses angle 0 without the wheel's angle, so it stays at the top. The tip points down at 0.93
    // R and the base lies at 1.02 R, slightly outside the rim.
    const Vec2 markTip = At(centre, 0.0F, R * 0.93F);
    gold_.insert(gold_.end(),
                 {markTip, {markTip.x - R * 0.05F, markTip.y - R * 0.09F}, {markTip.x + R * 0.05F, markTip.y - R * 0.09F}});
    r.FillTriangles(gold_, Faded(kGold, alpha));

    if (table->ballShown) {
        // From the outer track at the throw down into the pockets as it settles.
        const float fall = std::clamp((Roulette::BallStartHeight - table->ballHeight) / 50.0F, 0.0F, 1.0F);
        // At the start height the ball runs at 0.855 R, and once it is 50 lower it rests at 0.705
        // R, among the pockets. Halfway, at 25 lower, fall is 0.5 and the distance 0.78 R.
        const Vec2 ball = At(centre, table->ballAngle, R * (0.855F - 0.15F * fall));
        const float radius = R * 0.035F;
        Disc(r, {ball.x + radius * 0.25F, ball.y + radius * 0.35F}, radius, Faded(kShadow, alpha));
        Disc(r, ball, radius, Faded(kBall, alpha));
    }
    (void)scale;
}

}  // namespace ll
