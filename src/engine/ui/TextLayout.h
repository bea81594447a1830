#pragma once
#include <vector>

#include "engine/ui/RichText.h"

namespace ll {

// Styled text broken into lines: what a label draws and what its preferred size measures.
struct PlacedRun {
    TextRun run;
    float x = 0.0F;  // from the start of its line
    float width = 0.0F;
};
struct TextLine {
    std::vector<PlacedRun> runs;
    float width = 0.0F;
};
struct TextBlock {
    std::vector<TextLine> lines;
    float fontSize = 0.0F;
    float lineHeight = 0.0F;
    Vec2 size;  // widest line by the lines' total height
};

// Greedy word wrap at maxWidth (0 or less: no wrapping; "\n" always breaks).
// A word wider than the line stays whole on a line of its own.
TextBlock LayOutText(const std::vector<TextRun>& runs, float fontSize, float lineSpacing, float maxWidth);
// The same into block, whose lines' room it reuses.
void LayOutText(const std::vector<TextRun>& runs, float fontSize, float lineSpacing, float maxWidth, TextBlock& block);

}  // namespace ll
