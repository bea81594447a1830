#include "engine/ui/Label.h"

#include <algorithm>
#include <sstream>

#include "engine/ui/TextMeasure.h"

namespace ll {

std::string Label::PlainText() const {
    if (!richText) return text_;
    std::string out;
    out.reserve(text_.size());
    for (size_t i = 0; i < text_.size(); ++i) {
        if (text_[i] == '<') {
            const size_t close = text_.find('>', i);
            const std::string_view tag = std::string_view(text_).substr(i, close == std::string::npos ? 0 : close - i + 1);
            if (tag.starts_with("<color=") || tag == "</color>" || tag == "<b>" || tag == "</b>") {
                i = close;
                continue;
            }
        }
        out += text_[i];
    }
    return out;
}

float Label::PreferredWidth() const {
    float widest = 0.0F;
    std::istringstream lines(PlainText());
    std::string line;
    while (std::getline(lines, line)) {
        widest = std::max(widest, TextMeasurer::Current().MeasureLine(line, fontSize, bold).x);
    }
    return widest;
}

float Label::PreferredHeight(float width) const {
    const TextMeasurer& measurer = TextMeasurer::Current();
    const float lineHeight = measurer.MeasureLine("Ag", fontSize, bold).y * lineSpacing;
    int count = 0;
    std::istringstream lines(PlainText());
    std::string line;
    while (std::getline(lines, line)) {
        if (!wrap || width <= 0.0F) {
            ++count;
            continue;
        }
        // Greedy word wrap, the same rule the renderer uses.
        std::istringstream words(line);
        std::string word;
        std::string current;
        int wrapped = 1;
        while (words >> word) {
            const std::string candidate = current.empty() ? word : current + " " + word;
            if (!current.empty() && measurer.MeasureLine(candidate, fontSize, bold).x > width) {
                ++wrapped;
                current = word;
            } else {
                current = candidate;
            }
        }
        count += wrapped;
    }
    return static_cast<float>(std::max(count, 1)) * lineHeight;
}

}  // namespace ll
