#include "engine/ui/TextMeasure.h"

namespace ll {
namespace {
std::unique_ptr<TextMeasurer>& Installed() {
    static std::unique_ptr<TextMeasurer> measurer = std::make_unique<TextMeasurer>();
    return measurer;
}
int generation = 0;
}  // namespace

Vec2 TextMeasurer::MeasureLine(const std::string& text, float fontSize, bool bold) const {
    // Counts code points, not bytes, so Cyrillic measures like Latin.
    size_t glyphs = 0;
    for (const unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++glyphs;
    }
    const float advance = fontSize * (bold ? 0.58F : 0.55F);
    return {static_cast<float>(glyphs) * advance, fontSize * 1.25F};
}

void TextMeasurer::Install(std::unique_ptr<TextMeasurer> measurer) {
    Installed() = measurer ? std::move(measurer) : std::make_unique<TextMeasurer>();
    ++generation;
}
const TextMeasurer& TextMeasurer::Current() { return *Installed(); }
int TextMeasurer::Generation() { return generation; }

}  // namespace ll
