#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/ui/TextMeasure.h"

namespace ll {

std::string Label::PlainText() const {
    std::string out;
    for (const TextRun& run : Runs()) out += run.text;
    return out;
}

const TextBlock& Label::Cached(CachedLayout& slot, Vec2 box, bool wrapText, bool fit) const {
    const int measurer = TextMeasurer::Generation();
    const float width = wrapText ? box.x : 0.0F;
    const float height = fit ? box.y : -1.0F;  // -1: no best fit
    if (slot.fontSize != fontSize || slot.minFontSize != minFontSize || slot.width != width || slot.height != height ||
        slot.text != text_ || !(slot.color == color) || slot.bold != bold || slot.rich != richText ||
        slot.lineSpacing != lineSpacing || slot.measurer != measurer) {
        // Each part written over the last, keeping the room of its texts and lines: a ticking
        // label lays its text out again without allocating.
        slot.text = text_;
        slot.color = color;
        slot.fontSize = fontSize;
        slot.minFontSize = minFontSize;
        slot.width = width;
        slot.height = height;
        slot.lineSpacing = lineSpacing;
        slot.bold = bold;
        slot.rich = richText;
        slot.measurer = measurer;
        static thread_local std::vector<TextRun> runs;
        ParseRichText(text_, color, bold, richText, runs);
        // The player's text size grows the text; best fit still keeps it inside the box it has.
        const float designed = fontSize * TextMeasurer::Scale();
        LayOutText(runs, designed, lineSpacing, width, slot.block);
        // Best fit steps down a tenth at a time: few layouts, and the size stays stable frame to frame.
        for (float size = designed; fit && size > minFontSize && (slot.block.size.y > box.y || slot.block.size.x > box.x);) {
            size = std::max(minFontSize, size - std::max(1.0F, fontSize * 0.1F));
            LayOutText(runs, size, lineSpacing, width, slot.block);
        }
    }
    return slot.block;
}

// The natural size: one line per paragraph at the full font size.
float Label::PreferredWidth() const { return Cached(natural_, {}, false, false).size.x; }

float Label::PreferredHeight(float width) const {
    const TextBlock& block = Cached(wrapped_, {width, 0.0F}, wrap, false);
    return std::max(block.size.y, block.lineHeight);
}

const TextBlock& Label::LayOut(Vec2 box) const { return Cached(drawn_, box, wrap, bestFit); }

float Label::TextTop(const TextBlock& block, const Rect& area, Vec2 scale) const {
    return area.y + (area.h - block.size.y * scale.y) * AlignY(align);
}

float Label::LineLeft(const TextLine& line, const Rect& area, Vec2 scale) const {
    return area.x + (area.w - line.width * scale.y) * AlignX(align);
}

Rect Label::TextRect(const Rect& area, Vec2 scale) const {
    if (text_.empty() || scale.x == 0.0F || scale.y == 0.0F) return {area.x, area.y, 0.0F, 0.0F};
    const TextBlock& block = LayOut({area.w / scale.x, area.h / scale.y});
    float left = area.x + area.w;
    float right = area.x;
    for (const TextLine& line : block.lines) {
        const float x = LineLeft(line, area, scale);
        left = std::min(left, x);
        right = std::max(right, x + line.width * scale.y);
    }
    if (right < left) left = right = area.x;
    return {left, TextTop(block, area, scale), right - left, block.size.y * scale.y};
}

}  // namespace ll
