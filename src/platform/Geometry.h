/*
 * Small value types for 2D positions, rectangles and colours, with component-wise arithmetic and
 * exact float comparison.
 */
#pragma once
#include <cstdint>

namespace ll {

struct Vec2 {
    float x = 0.0F;
    float y = 0.0F;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    // Scales each axis by its own factor; this is not a dot product.
    friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

// Screen rectangle in canvas units, y growing downwards.
struct Rect {
    float x = 0.0F;
    float y = 0.0F;
    float w = 0.0F;
    float h = 0.0F;
    // Half-open on both axes: with x = 0 and w = 10, a point at 10 is outside, so two rectangles
    // sharing an edge never both claim it. A zero width or height contains nothing.
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    Vec2 Center() const { return {x + w * 0.5F, y + h * 0.5F}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Color {
    float r = 1.0F;
    float g = 1.0F;
    float b = 1.0F;
    float a = 1.0F;
    // 0xRRGGBB or 0xRRGGBBAA when hasAlpha.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1.0F) {
        // 0xFF8000 gives r = 1, g = 128 / 255 = 0.502 and b = 0. Bits above the low 24 are
        // ignored; opacity comes only from the second argument.
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0F, static_cast<float>((rgb >> 8) & 0xFF) / 255.0F,
                static_cast<float>(rgb & 0xFF) / 255.0F, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace ll
