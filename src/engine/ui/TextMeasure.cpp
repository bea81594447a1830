/*
 * Measures by an estimate unless another measurer is installed, and counts installs and scale
 * changes so that cached layouts can tell they are stale.
 */
#include "engine/ui/TextMeasure.h"

#include "platform/render/TextEstimate.h"

namespace ll {
namespace {
int generation = 0;
float scale = 1.0F;
}  // namespace

Vec2 TextMeasurer::MeasureLine(const std::string& text, float fontSize, bool bold) const {
    return EstimateTextSize(text, fontSize, bold);
}

void TextMeasurer::Install(std::unique_ptr<TextMeasurer> measurer) {
    Installable::Install(std::move(measurer));
    ++generation;
}
int TextMeasurer::Generation() { return generation; }
float TextMeasurer::Scale() { return scale; }
void TextMeasurer::SetScale(float newScale) {
    // An equal scale leaves the count alone, and the cached layouts with it.
    if (newScale == scale) return;
    scale = newScale;
    ++generation;
}

}  // namespace ll
