#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace ll {

// A stretch of text in one style.
struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits rich text into styled runs. Tags: <color=#RRGGBB> or <color=#RRGGBBAA> … </color>
// and <b> … </b>, nested freely. Anything that is not a well-formed tag stays as text, so
// a stray "<" in a player's name shows as typed. Without rich text the whole text is one run.
std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor, bool baseBold, bool rich = true);
// The same into runs, whose room it reuses: a label whose text ticks (a date, a countdown) lays
// it out again without allocating.
void ParseRichText(std::string_view text, Color baseColor, bool baseBold, bool rich, std::vector<TextRun>& runs);

}  // namespace ll
