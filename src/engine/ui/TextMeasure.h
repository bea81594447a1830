#pragma once
#include <memory>
#include <string>

#include "engine/Geometry.h"
#include "platform/Installable.h"

namespace ll {

// Measures text for layout. The drawing backend installs one that uses the real
// font; headless runs keep the estimate, so layouts still settle without a window.
class TextMeasurer : public Installable<TextMeasurer, TextMeasurer> {
public:
    virtual ~TextMeasurer() = default;
    // Size of one line of plain text (tags already removed) at a font size.
    virtual Vec2 MeasureLine(const std::string& text, float fontSize, bool bold) const;

    // Measures by the estimate.
    static std::unique_ptr<TextMeasurer> Fallback() { return std::make_unique<TextMeasurer>(); }
    // Installs as every service does, and tells the cached layouts.
    static void Install(std::unique_ptr<TextMeasurer> measurer);
    // Changes with every Install and text size, so cached layouts know to measure again.
    static int Generation();
    // The player's text size: every label and text field is laid out and drawn at this many times
    // its designed size (1, 1.25 or 1.5 from the settings). The layouts follow at the frame's end.
    static float Scale();
    static void SetScale(float scale);
};

}  // namespace ll
