#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/ui/TextMeasure.h"

namespace ll {

std::string Label::PlainText() const {
    std::string out;
    for (const TextRun& run : Runs()) out += run.text;
    return out;
}

TextBlock Label::LayOutAt(float size, float width) const {
    const float wrapWidth = wrap ? width : 0.0F;
    CachedLayout& c = cache_;
    const int measurer = TextMeasurer::Generation();
    if (c.fontSize != size || c.width != wrapWidth || c.text != text_ || !(c.color == color) || c.bold != bold ||
        c.rich != richText || c.lineSpacing != lineSpacing || c.measurer != measurer) {
        c = {text_, color, size, wrapWidth, lineSpacing, bold, richText, measurer,
             LayOutText(Runs(), size, lineSpacing, wrapWidth)};
    }
    return c.block;
}

float Label::PreferredWidth() const { return LayOutAt(fontSize, 0.0F).size.x; }

float Label::PreferredHeight(float width) const {
    const TextBlock block = LayOutAt(fontSize, width);
    return std::max(block.size.y, block.lineHeight);
}

TextBlock Label::LayOut(Vec2 box) const {
    TextBlock block = LayOutAt(fontSize, box.x);
    if (!bestFit) return block;
    // Steps down a tenth at a time: few layouts, and the size stays stable frame to frame.
    float size = fontSize;
    while (size > minFontSize && (block.size.y > box.y || block.size.x > box.x)) {
        size = std::max(minFontSize, size - std::max(1.0F, fontSize * 0.1F));
        block = LayOutText(Runs(), size, lineSpacing, wrap ? box.x : 0.0F);
    }
    return block;
}

}  // namespace ll
