#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace ll {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A text on screen. Rich text takes colour tags: <color=#RRGGBB>…</color>.
class Label : public Component {
public:
    Label() = default;
    explicit Label(std::string text) : text_(std::move(text)) {}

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

    // The text without its colour tags.
    std::string PlainText() const;
    // Width of the text on one line, and the height it takes wrapped to a width.
    float PreferredWidth() const;
    float PreferredHeight(float width) const;

    bool BlocksTaps() const override { return raycastTarget; }

private:
    std::string text_;
};

}  // namespace ll
