/*
 * Turns the running canvases into renderer calls, one frame per DrawScene. DrawObject walks each
 * tree from parent to child, passing placement, alpha and press shade down, and hands the stock
 * drawers a Placed with which they scale and tint what their component holds. Drawing order
 * decides what lies on top, so shadows come before boxes, children after their parent and the
 * focus ring last. Layout and drawing agree on text because MeasureTextWith backs the TextMeasurer
 * with the renderer itself.
 */
#include "engine/render/SceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/KeyboardFocus.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/Toggle.h"
#include "platform/render/PictureNames.h"

namespace ll {
namespace {

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// One object's placement on the canvas, as its components draw it.
struct Placed {
    Rect rect;
    Vec2 scale;
    // Already the product of the object's own alpha and those above it, so drawers apply it once,
    // through Ink.
    float alpha;
    float shade;  // below 1 under a finger: a pressed button darkens
    // The smaller axis keeps corners and outlines round under uneven scaling, and the absolute
    // value keeps them positive when mirrored: (-2, 1.5) gives 1.5.
    float Uniform() const { return std::min(std::fabs(scale.x), std::fabs(scale.y)); }
};

// A component's colour as drawn: faded by the alphas above it, shaded when pressed.
Color Ink(Color color, const Placed& p) { return {color.r * p.shade, color.g * p.shade, color.b * p.shade, color.a * p.alpha}; }

// Fits a picture of the given size inside a box, centred, keeping its aspect.
Rect Fit(const Rect& box, Vec2 picture) {
    // A size without area would divide by zero below, so the box is returned unchanged.
    if (picture.x <= 0.0F || picture.y <= 0.0F) return box;
    // The tighter axis decides: a 200x100 picture in a 100x100 box gets k = 0.5, becomes 100x50
    // and sits 25 down.
    const float k = std::min(box.w / picture.x, box.h / picture.y);
    const Vec2 size{picture.x * k, picture.y * k};
    return {box.x + (box.w - size.x) * 0.5F, box.y + (box.h - size.y) * 0.5F, size.x, size.y};
}

// A pie filling clockwise from twelve o'clock, inside the box's ellipse.
std::vector<Vec2> Pie(const Rect& box, float amount) {
    std::vector<Vec2> corners;
    const Vec2 centre = box.Center();
    // The count follows the amount, so a slice spans about the same angle at any fill: 64 for a
    // full circle, 16 for a quarter, never fewer than one.
    const int segments = std::max(1, static_cast<int>(std::ceil(64.0F * amount)));
    const float sweep = 2.0F * std::numbers::pi_v<float> * amount;
    const auto at = [&](int i) {
        // y grows downwards, so minus a quarter turn is the top and growing angles run clockwise.
        const float angle = -std::numbers::pi_v<float> / 2.0F + sweep * static_cast<float>(i) / static_cast<float>(segments);
        return Vec2{centre.x + std::cos(angle) * box.w * 0.5F, centre.y + std::sin(angle) * box.h * 0.5F};
    };
    // Three corners make one triangle; neighbours take their shared rim point from the same
    // formula, so no gap opens between them.
    for (int i = 0; i < segments; ++i) {
        corners.push_back(centre);
        corners.push_back(at(i));
        corners.push_back(at(i + 1));
    }
    return corners;
}

void DrawImage(Renderer& r, const Image& image, const Placed& p) {
    const Color color = Ink(image.color, p);
    const float radius = image.cornerRadius * p.Uniform();
    const float outline = image.outlineWidth * p.Uniform();
    // The border is the box in the outline's colour, the inside drawn over it.
    const auto inside = [&](Rect box) {
        box = {box.x + outline, box.y + outline, box.w - 2.0F * outline, box.h - 2.0F * outline};
        // The inner radius shrinks by the outline so both curves share a centre; an outline wider
        // than the radius gives square inner corners.
        r.FillRoundedRect(box, std::max(0.0F, radius - outline), color);
    };
    if (image.shadow) {
        const Rect shadow{p.rect.x + image.shadowOffset.x * p.scale.x, p.rect.y + image.shadowOffset.y * p.scale.y, p.rect.w,
                          p.rect.h};
        // One combined call can draw box and shadow only for a whole, solid plain box whose shadow
        // falls straight down by no more than its blur.
        const bool opaque = color.a >= 1.0F && image.picture.empty() && image.fill == ImageFill::None &&
                            image.shadowOffset.y >= 0.0F && image.shadowOffset.y <= image.shadowBlur &&
                            image.shadowOffset.x == 0.0F;
        const float blur = image.shadowBlur * p.Uniform();
        const Color shadowColor = Ink(image.shadowColor, p);
        if (opaque) {
            r.FillRoundedRectOnShadow(p.rect, radius, outline > 0.0F ? Ink(image.outlineColor, p) : color, shadow, blur,
                                      shadowColor);
            if (outline > 0.0F) inside(p.rect);
            return;
        }
        r.DrawShadow(shadow, radius, blur, shadowColor, false);
    }
    // Checked after the shadow, so an image with a transparent colour still casts one.
    if (color.a <= 0.0F) return;
    const float fill = std::clamp(image.fillAmount, 0.0F, 1.0F);
    // A full bar counts as unfilled and so takes the plain path, which keeps its outline and round
    // corners.
    const ImageFill direction = fill >= 1.0F ? ImageFill::None : image.fill;
    // An amount of 0 hides the image only when a direction is set; without one the amount is
    // ignored.
    if (direction != ImageFill::None && fill <= 0.0F) return;
    Pictures::Parsed picture;
    try {
        picture = Pictures::Parse(image.picture);
    } catch (const std::invalid_argument&) {
        return;  // names are validated when the data loads; a bad one draws nothing
    }
    if (picture.kind == Pictures::Kind::Box) {
        Rect box = p.rect;
        switch (direction) {
            case ImageFill::None: break;
            case ImageFill::Horizontal: box.w *= fill; break;
            // Fills from the bottom, so y must move while h is still the full height: y 0, h 100
            // at 0.25 gives y 75, h 25.
            case ImageFill::Vertical: box.y += box.h * (1.0F - fill), box.h *= fill; break;
            case ImageFill::Radial: r.FillTriangles(Pie(box, fill), color); return;
        }
        // Only a whole box gets its border; a partly filled one is drawn in its colour alone.
        if (direction == ImageFill::None && outline > 0.0F) {
            r.FillRoundedRect(box, radius, Ink(image.outlineColor, p));
            inside(box);
            return;
        }
        r.FillRoundedRect(box, radius, color);
        return;
    }
    Rect target = p.rect;
    if (image.preserveAspect) {
        // Fitting comes before the cropping below, so a fill cuts the fitted picture and not the
        // box around it. Without a known size the picture takes the whole rectangle.
        if (const auto size = r.PictureSize(image.picture)) target = Fit(target, *size);
    }
    // The part of the picture to show, as fractions of it. Source and target shrink by the same
    // share, so a partial fill crops without squashing: vertical 0.25 maps the picture's lowest
    // quarter to the target's lowest quarter.
    Rect source{0, 0, 1, 1};
    if (direction == ImageFill::Horizontal) {
        source.w = fill;
        target.w *= fill;
    } else if (direction == ImageFill::Vertical) {
        source.y = 1.0F - fill;
        source.h = fill;
        target.y += target.h * (1.0F - fill);
        target.h *= fill;
    }
    r.DrawPicture(image.picture, target, source, color);
}

void DrawLabel(Renderer& r, const Label& label, const Placed& p) {
    // A zero scale would divide by zero in the layout size below.
    if (label.Text().empty() || p.scale.x == 0.0F || p.scale.y == 0.0F) return;
    // Layout runs in the label's own units and is scaled only when drawn, so lines break the same
    // at any scale: 300 wide at scale 1.5 is laid out in 200.
    const TextBlock& block = label.LayOut({p.rect.w / p.scale.x, p.rect.h / p.scale.y});
    const float s = p.scale.y;
    float y = label.TextTop(block, p.rect, p.scale);
    for (const TextLine& line : block.lines) {
        const float x = label.LineLeft(line, p.rect, p.scale);
        for (const PlacedRun& placed : line.runs) {
            r.DrawText(placed.run.text, {x + placed.x * s, y}, block.fontSize * s, placed.run.bold, Ink(placed.run.color, p));
        }
        y += block.lineHeight * s;
    }
}

void DrawToggle(Renderer& r, const Toggle& toggle, const Placed& p) {
    if (!toggle.drawSwitch) return;
    // A switch about twice as wide as high, as large as the box allows, centred in it.
    const float h = std::min(p.rect.h, p.rect.w / 1.8F);
    // A 90x100 box gives h = 50 and a 90x50 track, 25 below the box's top.
    const Rect track{p.rect.x + (p.rect.w - h * 1.8F) * 0.5F, p.rect.y + (p.rect.h - h) * 0.5F, h * 1.8F, h};
    const float t = toggle.KnobPosition();
    Color trackColor = Mix(toggle.offColor, toggle.onColor, t);
    // Keeps 40 percent of the original colour, so on and off still differ while disabled.
    if (!toggle.interactable) trackColor = Mix(trackColor, Color::Hex(0xCFC4B8), 0.6F);
    r.FillRoundedRect(track, h * 0.5F, Ink(trackColor, p));
    const float inset = h * 0.1F;
    const float knob = h - 2.0F * inset;
    // t moves the knob from one inset to the other: with h = 50 the inset is 5, the knob 40 and
    // the travel 40, so its left edge runs from 5 to 45 in a track 90 wide.
    const Rect knobRect{track.x + inset + (track.w - knob - 2.0F * inset) * t, track.y + inset, knob, knob};
    r.DrawShadow({knobRect.x, knobRect.y + inset * 0.4F, knob, knob}, knob * 0.5F, inset * 1.2F,
                 Ink(Color::Hex(0x000000, 0.25F), p), Ink(toggle.knobColor, p).a >= 1.0F);
    r.FillRoundedRect(knobRect, knob * 0.5F, Ink(toggle.knobColor, p));
}

void DrawSlider(Renderer& r, const Slider& slider, const Placed& p) {
    const float h = p.rect.h;
    r.FillRoundedRect(p.rect, h * 0.5F, Ink(slider.trackColor, p));
    const float filled = p.rect.w * slider.Normalized();
    if (filled > 0.0F) {
        // Never thinner than the bar is high, so the rounded end stays round.
        r.FillRoundedRect({p.rect.x, p.rect.y, std::max(filled, std::min(h, p.rect.w)), h}, h * 0.5F, Ink(slider.fillColor, p));
    }
    if (slider.showHandle) {
        const float d = h * 1.7F;
        // Centred on the true value, not on the widened fill, so at either end half the handle
        // reaches past the bar.
        const Rect handle{p.rect.x + filled - d * 0.5F, p.rect.y + (h - d) * 0.5F, d, d};
        r.DrawShadow({handle.x, handle.y + d * 0.06F, d, d}, d * 0.5F, d * 0.15F, Ink(Color::Hex(0x000000, 0.25F), p),
                     Ink(slider.handleColor, p).a >= 1.0F);
        r.FillRoundedRect(handle, d * 0.5F, Ink(slider.handleColor, p));
    }
}

void DrawInputField(Renderer& r, const InputField& field, const Placed& p) {
    const float s = p.scale.y;
    const float pad = field.padding * p.scale.x;
    const Rect inner{p.rect.x + pad, p.rect.y, std::max(0.0F, p.rect.w - 2.0F * pad), p.rect.h};
    const bool empty = field.Text().empty();
    const std::string& shown = empty ? field.placeholder : field.Text();
    const TextMeasurer& measure = TextMeasurer::Current();
    // Measuring and drawing must use this same size, or the caret drifts away from the letters.
    const float fontSize = field.fontSize * TextMeasurer::Scale();
    const float width = measure.MeasureLine(shown, fontSize, false).x * s;
    // A fixed sample gives the height, so the line does not jump as the text changes.
    const float lineHeight = measure.MeasureLine("Ag", fontSize, false).y * s;
    // The caret is a byte offset on a code point boundary, so the cut never splits a character. In
    // an empty field it stands at the start of the placeholder.
    const float caretX = empty ? 0.0F : measure.MeasureLine(field.Text().substr(0, field.Caret()), fontSize, false).x * s;
    // Long text scrolls so the caret stays in view; short text follows the alignment.
    const float shift = std::max(0.0F, caretX - inner.w);
    // With the caret at 500 in a box 400 wide, shift is 100 and the caret lands on the right edge.
    const float x = shift > 0.0F ? inner.x - shift : inner.x + std::max(0.0F, inner.w - width) * AlignX(field.align);
    const float y = inner.y + (inner.h - lineHeight) * 0.5F;
    // Widened on both sides so the caret, 4 units thick and centred on its position, is not cut at
    // the edges.
    r.PushClip({inner.x - 4.0F * s, inner.y, inner.w + 8.0F * s, inner.h});
    r.DrawText(shown, {x, y}, fontSize * s, false, Ink(empty ? field.placeholderColor : field.textColor, p));
    if (field.CaretVisible()) {
        r.FillRect({x + caretX - 2.0F * s, y + lineHeight * 0.1F, 4.0F * s, lineHeight * 0.8F}, Ink(field.caretColor, p));
    }
    r.PopClip();
}

// A thin pill along the viewport's right edge while the list moves, fading after.
void DrawScrollbar(Renderer& r, const ScrollView& view, const Placed& p) {
    const float shown = view.ScrollbarAlpha();
    const float max = view.MaxOffset();
    if (shown <= 0.0F || max <= 0.0F || view.content == nullptr) return;
    const float s = p.Uniform();
    // The viewport's share of the content's height: 300 showing with 900 left to scroll gives
    // 0.25.
    const float visible = p.rect.h / (p.rect.h + max * p.scale.y);
    const float inset = 6.0F * s;
    const float track = p.rect.h - 2.0F * inset;
    const float length = std::max(48.0F * s, track * visible);
    // Position 1 is the top of the list and 0 the bottom, hence the inversion.
    const float top = p.rect.y + inset + (track - length) * (1.0F - view.NormalizedPosition());
    r.FillRoundedRect({p.rect.x + p.rect.w - inset - 8.0F * s, top, 8.0F * s, length}, 4.0F * s,
                      Color::Hex(0x000000, 0.3F * shown * p.alpha));
}

// Draws one object and its subtree. Alpha and shade arrive already multiplied from above, and a
// fully transparent object ends the walk for everything below it.
void DrawObject(Renderer& r, Object& object, const Object::Placement& placement, float parentAlpha, float parentShade) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    const float alpha = parentAlpha * object.rect.alpha;
    if (alpha <= 0.0F) return;
    // The shade passes on to the children, so a pressed button's label darkens with it.
    const float shade = &object == Input::Pressed() ? parentShade * 0.88F : parentShade;
    const Placed placed{placement.Area(), placement.scale, alpha, shade};
    bool clips = false;
    for (const auto& component : object.Components()) {
        if (!component->IsLive()) continue;
        clips = clips || component->ClipsChildren();
        switch (component->KindOf()) {
            case Component::Kind::Image: DrawImage(r, static_cast<const Image&>(*component), placed); break;
            case Component::Kind::Label: DrawLabel(r, static_cast<const Label&>(*component), placed); break;
            case Component::Kind::Toggle: DrawToggle(r, static_cast<const Toggle&>(*component), placed); break;
            case Component::Kind::Slider: DrawSlider(r, static_cast<const Slider&>(*component), placed); break;
            case Component::Kind::InputField: DrawInputField(r, static_cast<const InputField&>(*component), placed); break;
            // A Graphic gets the alpha but not the shade, so pressing does not darken it.
            case Component::Kind::Graphic: static_cast<Graphic&>(*component).Draw(r, placed.rect, placed.scale, alpha); break;
            default: break;
        }
    }
    // Pushed after the object's own components, which are therefore not clipped by their own mask,
    // and popped before the scrollbar, which lies over the content.
    if (clips) r.PushClip(placed.rect);
    for (const auto& child : object.Children()) {
        // Nested canvases draw in their own turn.
        if (child->GetComponent<Canvas>() == nullptr) DrawObject(r, *child, child->PlaceIn(placement), alpha, shade);
    }
    if (clips) r.PopClip();
    if (const auto* view = object.GetComponent<ScrollView>(); view != nullptr && view->IsLive()) DrawScrollbar(r, *view, placed);
}

// The keyboard's focus: a blue ring with a white edge inside, seen on light and dark ground alike.
void DrawFocusRing(Renderer& r) {
    // Must come first: the focused object is dereferenced on the next line.
    if (!KeyboardFocus::RingShown()) return;
    const Object& focused = *KeyboardFocus::Focused();
    if (focused.WorldAlpha() <= 0.0F) return;
    // The side strips stop short of the top and bottom ones, so no corner is painted twice.
    const auto ring = [&r](Rect box, float width, Color color) {
        r.FillRect({box.x, box.y, box.w, width}, color);
        r.FillRect({box.x, box.y + box.h - width, box.w, width}, color);
        r.FillRect({box.x, box.y + width, width, box.h - 2.0F * width}, color);
        r.FillRect({box.x + box.w - width, box.y + width, width, box.h - 2.0F * width}, color);
    };
    constexpr float Gap = 6.0F;
    constexpr float Width = 8.0F;
    constexpr float Edge = 3.0F;
    const Rect around = focused.WorldRect();
    // The blue band lies 14 to 6 units outside the object and the white one 6 to 3, leaving 3
    // units clear.
    ring({around.x - Gap - Width, around.y - Gap - Width, around.w + 2.0F * (Gap + Width), around.h + 2.0F * (Gap + Width)},
         Width, Color::Hex(0x1F4FD1));
    ring({around.x - Gap, around.y - Gap, around.w + 2.0F * Gap, around.h + 2.0F * Gap}, Edge, Color::White());
}

// Holds only a reference, so the renderer must outlive the installed measurer.
class RendererTextMeasurer : public TextMeasurer {
public:
    explicit RendererTextMeasurer(Renderer& renderer) : renderer_(renderer) {}
    Vec2 MeasureLine(const std::string& text, float fontSize, bool bold) const override {
        return renderer_.MeasureText(text, fontSize, bold);
    }

private:
    Renderer& renderer_;
};

}  // namespace

void DrawScene(Renderer& renderer, Color background) {
    renderer.BeginFrame(background);
    // Kept from frame to frame: drawing allocates nothing once warmed up.
    static std::vector<Canvas*> canvases;
    Engine::Get().CanvasesInDrawOrder(canvases);
    for (Canvas* canvas : canvases) {
        Object& root = canvas->GetObject();
        const Object* parent = root.Parent();
        // DrawObject skips nested canvases, so one starts here with the alpha of its parent; its
        // shade starts afresh at 1.
        DrawObject(renderer, root, root.Place(), parent != nullptr ? parent->WorldAlpha() : 1.0F, 1.0F);
    }
    // Drawn after all canvases and outside their clips, so nothing covers or cuts the ring.
    DrawFocusRing(renderer);
    renderer.EndFrame();
}

void MeasureTextWith(Renderer& renderer) { TextMeasurer::Install(std::make_unique<RendererTextMeasurer>(renderer)); }

}  // namespace ll
