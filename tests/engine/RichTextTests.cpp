/*
 * Checks how marked-up text becomes coloured and bold runs, and how those runs become lines of a
 * given width. Parsing comes first and its runs feed the layout; a label does the same and can
 * also look for a font size that fits its box. The layout tests use the estimating measurer, so
 * that widths are plain multiples of the glyph count and do not depend on a font.
 */
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMeasure.h"

namespace ll {

// A closing tag returns to the style around it, so red inside bold stays bold. Hex digits may be
// of either case, and eight of them carry alpha: 80 is 128 of 255. A colour that cannot be read
// leaves its closing tag as text too, and a tag never closed holds to the end.
TEST(RichText, TagsSplitRunsAndMalformedTagsStayText) {
    const Color base = Color::Hex(0x111111);
    const Color red = Color::Hex(0xFF0000);
    struct Case {
        std::string text;
        std::vector<TextRun> runs;
    };
    const std::vector<Case> cases = {
        {"plain", {{"plain", base, false}}},
        {"a <color=#FF0000>red</color> b", {{"a ", base, false}, {"red", red, false}, {" b", base, false}}},
        {"<b>big <color=#ff0000>red</color></b>!", {{"big ", base, true}, {"red", red, true}, {"!", base, false}}},
        {"<color=#00FF0080>half</color>", {{"half", Color{0, 1, 0, 128.0F / 255.0F}, false}}},
        {"<color=#XYZ>x</color> 1 < 2 </b>", {{"<color=#XYZ>x</color> 1 < 2 </b>", base, false}}},
        {"unclosed <b>bold", {{"unclosed ", base, false}, {"bold", base, true}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseRichText(c.text, base, false), c.runs) << c.text;
    }
    // The last argument switches tags off, and the markup then stays in the text.
    EXPECT_EQ(ParseRichText("<b>x</b>", base, false, false), (std::vector<TextRun>{{"<b>x</b>", base, false}}));
}

TEST(TextLayout, WrapsAtWordsKeepsStylesAndBreaksOnNewlines) {
    TextMeasurer::Install(nullptr);  // 11 units a glyph at size 20
    const Color base = Color::Black();
    const Color red = Color::Hex(0xFF0000);
    const auto runs = ParseRichText("aaa <color=#FF0000>bbb ccc</color>\ndd", base, false);
    // The first line would need 11 glyphs, 121 units, so it wraps after "aaa bbb", which takes 77.
    // "bbb" starts after 4 glyphs, at 44. The newline makes the third line, and each line is 25
    // high.
    const TextBlock block = LayOutText(runs, 20.0F, 1.0F, 90.0F);  // up to 8 glyphs a line
    ASSERT_EQ(block.lines.size(), 3U);
    ASSERT_EQ(block.lines[0].runs.size(), 2U);
    EXPECT_EQ(block.lines[0].runs[0].run.text, "aaa ");
    EXPECT_EQ(block.lines[0].runs[1].run.text, "bbb");
    EXPECT_EQ(block.lines[0].runs[1].run.color, red);
    EXPECT_FLOAT_EQ(block.lines[0].runs[1].x, 44.0F);
    EXPECT_EQ(block.lines[1].runs[0].run.text, "ccc");  // the space before the wrap is dropped
    EXPECT_EQ(block.lines[2].runs[0].run.text, "dd");
    EXPECT_FLOAT_EQ(block.size.y, 3 * 25.0F);
}

// A label lays its text out again into the runs and lines of its last layout: nothing of the last
// text (a line, a run, a colour) may be left in the new one.
TEST(TextLayout, ALayoutIntoTheLastOnesRoomEqualsAFreshOne) {
    TextMeasurer::Install(nullptr);
    const Color base = Color::Black();
    struct Case {
        std::string before;
        std::string after;
    };
    // The pairs go from many lines to one, from one to many, from one style to another, and to and
    // from an empty text, since leftovers would show in different places each time.
    const std::vector<Case> cases = {
        {"aaa <color=#FF0000>bbb ccc</color>\ndd\neee", "3"}, {"3", "aaa <b>bbb</b> <color=#FF0000>ccc ddd eee</color>"},
        {"<color=#FF0000>red</color>", "<b>bold</b>"},        {"two\nlines", ""},
        {"", "a word longer than sixteen letters"},
    };
    for (const Case& c : cases) {
        std::vector<TextRun> runs;
        TextBlock block;
        ParseRichText(c.before, base, false, true, runs);
        LayOutText(runs, 20.0F, 1.0F, 90.0F, block);
        ParseRichText(c.after, base, false, true, runs);
        // The runs are compared before the layout, so that a leftover from parsing is not taken
        // for a layout error.
        EXPECT_EQ(runs, ParseRichText(c.after, base, false)) << c.before << " then " << c.after;
        LayOutText(runs, 20.0F, 1.0F, 90.0F, block);
        const TextBlock fresh = LayOutText(ParseRichText(c.after, base, false), 20.0F, 1.0F, 90.0F);
        // Stops the test if the counts differ, because the loops below index both blocks by the
        // fresh one's sizes.
        ASSERT_EQ(block.lines.size(), fresh.lines.size()) << c.before << " then " << c.after;
        for (size_t l = 0; l < fresh.lines.size(); ++l) {
            ASSERT_EQ(block.lines[l].runs.size(), fresh.lines[l].runs.size()) << c.after << ", line " << l;
            EXPECT_FLOAT_EQ(block.lines[l].width, fresh.lines[l].width);
            for (size_t r = 0; r < fresh.lines[l].runs.size(); ++r) {
                EXPECT_EQ(block.lines[l].runs[r].run, fresh.lines[l].runs[r].run) << c.after << ", line " << l;
                EXPECT_FLOAT_EQ(block.lines[l].runs[r].x, fresh.lines[l].runs[r].x);
            }
        }
        EXPECT_FLOAT_EQ(block.size.x, fresh.size.x);
        EXPECT_FLOAT_EQ(block.size.y, fresh.size.y);
    }
}

TEST(TextLayout, BestFitShrinksUntilTheTextFitsButNotBelowTheMinimum) {
    TextMeasurer::Install(nullptr);
    // The title has 35 glyphs. At the minimum size of 20 they take 385 units, so a width of 400
    // can hold them on one line.
    Label label("a fairly long title that needs room");
    label.fontSize = 60.0F;
    label.bestFit = true;
    label.minFontSize = 20.0F;
    const TextBlock fitted = label.LayOut({400, 100});
    EXPECT_LT(fitted.fontSize, 60.0F);
    EXPECT_LE(fitted.size.y, 100.0F);
    // One glyph at size 20 is already 11 wide, so nothing fits here and the minimum is used
    // although the text runs over.
    EXPECT_FLOAT_EQ(label.LayOut({10, 10}).fontSize, 20.0F);
    label.bestFit = false;
    EXPECT_FLOAT_EQ(label.LayOut({400, 100}).fontSize, 60.0F);
}

}  // namespace ll
