/*
 * Answers text measurements from the shared estimate, so no font is needed.
 */
#include "platform/render/NullRenderer.h"

#include "platform/render/TextEstimate.h"

namespace ll {

Vec2 NullRenderer::MeasureText(const std::string& text, float fontSize, bool bold) {
    return EstimateTextSize(text, fontSize, bold);
}

}  // namespace ll
