#include "platform/render/TextEstimate.h"

namespace ll {

Vec2 EstimateTextSize(const std::string& text, float fontSize, bool bold) {
    // Counts code points, not bytes, so Cyrillic measures like Latin.
    size_t glyphs = 0;
    for (const unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++glyphs;
    }
    const float advance = fontSize * (bold ? 0.58F : 0.55F);
    return {static_cast<float>(glyphs) * advance, fontSize * 1.25F};
}

}  // namespace ll
