/*
 * Breaks styled runs into lines that fit a width and places each stretch of text on its line. The
 * text is first cut into words, runs of spaces and line breaks. LineBuilder gathers them until the
 * next word would overflow, then joins neighbours of one style and measures the result. Both the
 * wrapping and the final positions use the current TextMeasurer.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/TextMeasure.h"

namespace ll {
namespace {

// A word or a run of spaces, in one style.
struct Piece {
    // Points into the caller's runs, which must outlive the pieces.
    const TextRun* style;
    std::string text;
    bool space;
    bool lineBreak;
};

// "Hi  you\n" becomes "Hi", two spaces, "you" and a break. A piece never spans two runs, so a word
// that changes style midway becomes one piece per style.
std::vector<Piece> SplitPieces(const std::vector<TextRun>& runs) {
    std::vector<Piece> pieces;
    for (const TextRun& run : runs) {
        for (size_t i = 0; i < run.text.size();) {
            const char c = run.text[i];
            if (c == '\n') {
                pieces.push_back({&run, "", false, true});
                ++i;
                continue;
            }
            const bool space = c == ' ';
            size_t j = i;
            while (j < run.text.size() && run.text[j] != '\n' && (run.text[j] == ' ') == space) ++j;
            pieces.push_back({&run, run.text.substr(i, j - i), space, false});
            i = j;
        }
    }
    return pieces;
}

// Holds pointers to the pieces added, so their vector must be complete before the first Add and
// stay unchanged until the last Finish.
class LineBuilder {
public:
    LineBuilder(float fontSize, TextBlock& block) : fontSize_(fontSize), block_(block) {}

    float Width(const Piece& piece) const {
        return TextMeasurer::Current().MeasureLine(piece.text, fontSize_, piece.style->bold).x;
    }
    bool Empty() const { return pieces_.empty(); }
    float CurrentWidth() const { return width_; }
    void Add(const Piece& piece, float width) {
        pieces_.push_back(&piece);
        width_ += width;
    }
    // Ends the line; trailing spaces take no room.
    void Finish() {
        while (!pieces_.empty() && pieces_.back()->space) pieces_.pop_back();
        TextLine line;
        for (const Piece* piece : pieces_) {
            if (!line.runs.empty() && line.runs.back().run.color == piece->style->color &&
                line.runs.back().run.bold == piece->style->bold) {
                line.runs.back().run.text += piece->text;
            } else {
                line.runs.push_back({TextRun{piece->text, piece->style->color, piece->style->bold}, 0.0F, 0.0F});
            }
        }
        float x = 0.0F;
        for (PlacedRun& placed : line.runs) {
            placed.x = x;
            // Measured again after joining, since a joined string need not be as wide as the sum
            // of its pieces.
            placed.width = TextMeasurer::Current().MeasureLine(placed.run.text, fontSize_, placed.run.bold).x;
            x += placed.width;
        }
        line.width = x;
        // A line without pieces is added too, which is how two breaks in a row leave a blank line.
        block_.lines.push_back(std::move(line));
        pieces_.clear();
        width_ = 0.0F;
    }

private:
    float fontSize_;
    TextBlock& block_;
    std::vector<const Piece*> pieces_;
    float width_ = 0.0F;
};

}  // namespace

TextBlock LayOutText(const std::vector<TextRun>& runs, float fontSize, float lineSpacing, float maxWidth) {
    TextBlock block;
    block.fontSize = fontSize;
    block.lineHeight = TextMeasurer::Current().MeasureLine("Ag", fontSize, false).y * lineSpacing;
    const std::vector<Piece> pieces = SplitPieces(runs);
    LineBuilder line(fontSize, block);
    for (const Piece& piece : pieces) {
        if (piece.lineBreak) {
            line.Finish();
            continue;
        }
        if (piece.space && line.Empty()) continue;  // a wrapped line starts at its next word
        const float width = line.Width(piece);
        // With maxWidth 100, a line at 80 and a word of 30 make 110, so the word starts a new
        // line. Spaces never cause a wrap, as Finish drops them at the end of a line.
        if (!piece.space && maxWidth > 0.0F && !line.Empty() && line.CurrentWidth() + width > maxWidth) {
            line.Finish();
        }
        line.Add(piece, width);
    }
    // Closes the last line; empty text therefore still gives one line and its height.
    line.Finish();
    for (const TextLine& l : block.lines) block.size.x = std::max(block.size.x, l.width);
    block.size.y = static_cast<float>(block.lines.size()) * block.lineHeight;
    return block;
}

}  // namespace ll
