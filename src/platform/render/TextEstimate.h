#pragma once
#include <string>

#include "platform/Geometry.h"

namespace ll {

// A font-free guess at the size of one line of text, close to Noto Sans: what layouts
// measure with when no font is loaded (headless runs, tests).
Vec2 EstimateTextSize(const std::string& text, float fontSize, bool bold);

}  // namespace ll
