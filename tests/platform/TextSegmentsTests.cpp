/*
 * Checks that text is cut into stretches of plain text and single emoji sequences, with
 * neighbouring emoji kept as separate segments.
 */
#include <gtest/gtest.h>

#include "platform/sdl/SdlFonts.h"

namespace ll {

TEST(TextSegments, EmojiSequencesStayWholeBetweenRunsOfText) {
    struct Case {
        std::string text;
        std::vector<std::pair<std::string, bool>> segments;
    };
    const std::vector<Case> cases = {
        {"Hello, мир", {{"Hello, мир", false}}},
        {"❤️ 80", {{"❤️", true}, {" 80", false}}},
        {"a👍🏽b", {{"a", false}, {"👍🏽", true}, {"b", false}}},                          // skin tone
        {"👩‍💻👨‍👩‍👧", {{"👩‍💻", true}, {"👨‍👩‍👧", true}}},  // joined families stay whole
        {"🇷🇺🇬🇧", {{"🇷🇺", true}, {"🇬🇧", true}}},                                                    // flags pair up
        {"🚗🚗", {{"🚗", true}, {"🚗", true}}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<std::string, bool>> actual;
        // Reduced to pairs of text and emoji flag, so that one comparison covers the number of
        // segments, their order, their bytes and their kind.
        for (const auto& segment : SdlFonts::Segments(c.text)) actual.emplace_back(segment.text, segment.emoji);
        EXPECT_EQ(actual, c.segments) << c.text;
    }
}

}  // namespace ll
