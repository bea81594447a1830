#include "engine/ui/TextMeasure.h"

#include "platform/render/TextEstimate.h"

namespace ll {
namespace {
std::unique_ptr<TextMeasurer>& Installed() {
    static std::unique_ptr<TextMeasurer> measurer = std::make_unique<TextMeasurer>();
    return measurer;
}
int generation = 0;
float scale = 1.0F;
}  // namespace

Vec2 TextMeasurer::MeasureLine(const std::string& text, float fontSize, bool bold) const {
    return EstimateTextSize(text, fontSize, bold);
}

void TextMeasurer::Install(std::unique_ptr<TextMeasurer> measurer) {
    Installed() = measurer ? std::move(measurer) : std::make_unique<TextMeasurer>();
    ++generation;
}
const TextMeasurer& TextMeasurer::Current() { return *Installed(); }
int TextMeasurer::Generation() { return generation; }
float TextMeasurer::Scale() { return scale; }
void TextMeasurer::SetScale(float newScale) {
    if (newScale == scale) return;
    scale = newScale;
    ++generation;
}

}  // namespace ll
