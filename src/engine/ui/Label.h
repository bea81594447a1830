#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/ui/Align.h"
#include "engine/ui/TextLayout.h"

namespace ll {

using TextAlign = Align;

// A text on screen. Rich text takes colour and bold tags: <color=#RRGGBB>…</color>, <b>…</b>.
class Label : public Component {
public:
    Label() : Component(Kind::Label) {}
    explicit Label(std::string text) : Component(Kind::Label), text_(std::move(text)) {}

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    Color color = Color::White();
    float fontSize = 48.0F;
    bool bold = false;
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    bool richText = true;
    // Shrinks the font down to minFontSize when the text does not fit its box.
    bool bestFit = false;
    float minFontSize = 24.0F;
    float lineSpacing = 1.0F;
    bool raycastTarget = false;

    // The text without its tags.
    std::string PlainText() const;
    std::vector<TextRun> Runs() const { return ParseRichText(text_, color, bold, richText); }
    // Width of the text unwrapped (its widest line), and the height it takes wrapped to a width.
    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    // The text laid out in a box of the given size, best fit applied: what is drawn. Kept
    // until the label's next layout of another box.
    const TextBlock& LayOut(Vec2 box) const;
    // Where the laid-out text starts inside the label's area on the canvas (drawn at the given
    // world scale): the first line's top, as the alignment places the block, and a line's left.
    float TextTop(const TextBlock& block, const Rect& area, Vec2 scale) const;
    float LineLeft(const TextLine& line, const Rect& area, Vec2 scale) const;
    // The rectangle the drawn text covers on the canvas, which may reach past the area when it does not fit.
    Rect TextRect(const Rect& area, Vec2 scale) const;

    bool BlocksTaps() const override { return raycastTarget; }

private:
    std::string text_;
    // Layouts are kept while nothing they depend on changes: drawing and layout groups ask
    // every frame. One slot per question, so they do not push each other out.
    struct CachedLayout {
        std::string text;
        Color color;
        float fontSize = -1.0F;
        float minFontSize = 0.0F;
        float width = 0.0F;
        float height = 0.0F;
        float lineSpacing = 0.0F;
        bool bold = false;
        bool rich = false;
        int measurer = -1;
        TextBlock block;
    };
    const TextBlock& Cached(CachedLayout& slot, Vec2 box, bool wrapText, bool fit) const;
    mutable CachedLayout natural_;
    mutable CachedLayout wrapped_;
    mutable CachedLayout drawn_;
};

template <>
inline constexpr Component::Kind KindOfType<Label> = Component::Kind::Label;

}  // namespace ll
