#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace ll {

// What the scene drawer asks of a drawing backend. Coordinates are canvas units
// (the 1080 x 1920 portrait canvas); colours carry the final alpha.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void BeginFrame(Color clear) = 0;
    virtual void EndFrame() = 0;

    virtual void FillRect(const Rect& rect, Color color) = 0;
    // A rectangle with round corners (radius clamped to half the shorter side).
    virtual void FillRoundedRect(const Rect& rect, float radius, Color color) = 0;
    // A soft shadow the shape of a rounded rectangle, fading out over blur units around it.
    // underOpaque: an opaque shape moved down by at most the blur will cover it, so its
    // inside need not be darkened (much cheaper on the software renderer).
    virtual void DrawShadow(const Rect& rect, float radius, float blur, Color color, bool underOpaque) = 0;
    // An opaque rounded rectangle over its own shadow (as DrawShadow with underOpaque, then
    // FillRoundedRect): a backend may draw the two as one where they meet.
    virtual void FillRoundedRectOnShadow(const Rect& rect, float radius, Color color, const Rect& shadow, float blur,
                                         Color shadowColor);
    // Triangles as a flat list of corners, three per triangle.
    virtual void FillTriangles(const std::vector<Vec2>& corners, Color color) = 0;
    // A named picture (see PictureNames.h), tinted. source is the part of the picture
    // to show as fractions of it (all of it is {0, 0, 1, 1}).
    virtual void DrawPicture(const std::string& picture, const Rect& target, const Rect& source, Color tint) = 0;
    // The picture's own size in pixels, for keeping its aspect; nothing for a plain box.
    virtual std::optional<Vec2> PictureSize(const std::string& picture) = 0;
    // One line of text with its top left at a point.
    virtual void DrawText(const std::string& text, Vec2 topLeft, float fontSize, bool bold, Color color) = 0;
    virtual Vec2 MeasureText(const std::string& text, float fontSize, bool bold) = 0;

    // Clipping nests: each clip is the overlap with the one outside it.
    void PushClip(const Rect& rect);
    void PopClip();

protected:
    // Nothing when drawing is unclipped.
    virtual void ApplyClip(const std::optional<Rect>& clip) = 0;

private:
    std::vector<Rect> clips_;
};

}  // namespace ll
