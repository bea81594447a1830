/*
 * Wraps styled runs into lines, greedily, and places each line's runs from left to right. The runs
 * are first cut into words, stretches of spaces and line breaks; LineBuilder gathers these until
 * the next word would overflow, then merges neighbours of equal style and measures the result.
 * Pieces point into the caller's runs, so those must stay unchanged during the call. The block's
 * lines and the working vectors are refilled in place to keep their memory between calls.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <string_view>

#include "engine/ui/TextMeasure.h"

namespace ll {
namespace {

// A word or a run of spaces, in one style; its text lies in its run's.
struct Piece {
    const TextRun* style;
    std::string_view text;
    bool space;
    bool lineBreak;
};

// "Hi  you\n" gives "Hi", two spaces as one piece, "you" and a break. Each run is cut by itself,
// so a piece has one style, and an empty run gives none. Only ' ' counts as space: a tab stays
// part of its word.
void SplitPieces(const std::vector<TextRun>& runs, std::vector<Piece>& pieces) {
    pieces.clear();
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
            pieces.push_back({&run, std::string_view(run.text).substr(i, j - i), space, false});
            i = j;
        }
    }
}

// Lines are written over the block's own, keeping their runs' room; Done drops those left over.
class LineBuilder {
public:
    LineBuilder(float fontSize, TextBlock& block, std::vector<const Piece*>& pieces, std::string& word)
        : fontSize_(fontSize), block_(block), pieces_(pieces), word_(word) {
        pieces_.clear();
    }

    float Width(const Piece& piece) {
        word_.assign(piece.text);
        return TextMeasurer::Current().MeasureLine(word_, fontSize_, piece.style->bold).x;
    }
    bool Empty() const { return pieces_.empty(); }
    float CurrentWidth() const { return width_; }
    // Keeps a pointer to the piece, so the vector that holds it must not grow while a line is
    // being built.
    void Add(const Piece& piece, float width) {
        pieces_.push_back(&piece);
        width_ += width;
    }
    // Ends the line; trailing spaces take no room.
    void Finish() {
        while (!pieces_.empty() && pieces_.back()->space) pieces_.pop_back();
        if (lines_ == block_.lines.size()) block_.lines.emplace_back();
        TextLine& line = block_.lines[lines_++];
        // Counts the runs written so far; entries beyond it are left from an earlier layout until
        // the resize below drops them.
        size_t runs = 0;
        for (const Piece* piece : pieces_) {
            if (runs > 0 && line.runs[runs - 1].run.color == piece->style->color &&
                line.runs[runs - 1].run.bold == piece->style->bold) {
                line.runs[runs - 1].run.text += piece->text;
                continue;
            }
            if (runs == line.runs.size()) line.runs.emplace_back();
            TextRun& run = line.runs[runs++].run;
            run.text.assign(piece->text);
            run.color = piece->style->color;
            run.bold = piece->style->bold;
        }
        line.runs.resize(runs);
        float x = 0.0F;
        for (PlacedRun& placed : line.runs) {
            placed.x = x;
            // Measured again as merged text: width_ still counts the trailing spaces dropped
            // above.
            placed.width = TextMeasurer::Current().MeasureLine(placed.run.text, fontSize_, placed.run.bold).x;
            x += placed.width;
        }
        line.width = x;
        pieces_.clear();
        width_ = 0.0F;
    }
    void Done() { block_.lines.resize(lines_); }

private:
    float fontSize_;
    TextBlock& block_;
    std::vector<const Piece*>& pieces_;
    std::string& word_;  // the piece being measured
    size_t lines_ = 0;
    float width_ = 0.0F;
};

}  // namespace

TextBlock LayOutText(const std::vector<TextRun>& runs, float fontSize, float lineSpacing, float maxWidth) {
    TextBlock block;
    LayOutText(runs, fontSize, lineSpacing, maxWidth, block);
    return block;
}

void LayOutText(const std::vector<TextRun>& runs, float fontSize, float lineSpacing, float maxWidth, TextBlock& block) {
    block.fontSize = fontSize;
    block.lineHeight = TextMeasurer::Current().MeasureLine("Ag", fontSize, false).y * lineSpacing;
    block.size = {};
    static thread_local std::vector<Piece> pieces;
    static thread_local std::vector<const Piece*> onLine;
    static thread_local std::string word;
    SplitPieces(runs, pieces);
    LineBuilder line(fontSize, block, onLine, word);
    for (const Piece& piece : pieces) {
        // Ends the line even when it is empty, so "a\n\nb" keeps a blank line in the middle.
        if (piece.lineBreak) {
            line.Finish();
            continue;
        }
        if (piece.space && line.Empty()) continue;  // a wrapped line starts at its next word
        const float width = line.Width(piece);
        // With maxWidth 100, a line at 65 and a word of 40 make 105, so the word wraps. On an
        // empty line it is added however wide it is, instead of leaving a blank line before it.
        if (!piece.space && maxWidth > 0.0F && !line.Empty() && line.CurrentWidth() + width > maxWidth) {
            line.Finish();
        }
        line.Add(piece, width);
    }
    // The last line has no break after it. Empty input therefore still gives one line, one
    // lineHeight tall.
    line.Finish();
    line.Done();
    for (const TextLine& l : block.lines) block.size.x = std::max(block.size.x, l.width);
    block.size.y = static_cast<float>(block.lines.size()) * block.lineHeight;
}

}  // namespace ll
