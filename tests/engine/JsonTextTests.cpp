/*
 * Holds the JSON reader to two promises: it agrees with a reference parser on a long list of valid
 * and broken texts, and where it refuses, its error leads a person to the fault. The first test
 * compares acceptance and documents, the second feeds nesting past the depth limit, and the third
 * compares whole messages with their line and column. Texts are raw bytes, so several literals
 * hold broken UTF-8 or control characters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/JsonText.h"
#include "support/JsonAgreement.h"

namespace ll {
namespace {

using testing::BothReadings;
using namespace std::string_literals;

// Nested(3) gives "[[[]]]", a complete text in which depth is the only possible ground for
// refusal.
std::string Nested(int depth) {
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

// Every text either reader could be handed at a start: ours must accept exactly what the
// reference parser accepts and give the same document, value kinds included.
TEST(JsonText, AcceptsWhatTheReferenceParserAcceptsWithTheSameDocument) {
    // Many neighbours straddle an edge. In UTF-8, C2 80 is the first two-byte character while C0
    // 80 is an overlong form, ED A0 80 lies among the surrogates, and F4 90 80 80 is past
    // U+10FFFF. Among numbers, 18446744073709551615 is the last to fit 64 unsigned bits, and
    // 1e-400 shrinks to zero while 1e309 is beyond a double. The s suffix on "[1]\0" keeps the
    // zero byte, which a plain literal would lose on conversion to a string.
    const std::vector<std::string> texts{
        // structure and space
        "{}",
        "[]",
        " \t\r\n[ 1 , 2 ]\n ",
        R"({"a": {"b": [1, {"c": null}]}, "d": []})",
        "\xEF\xBB\xBF{}",
        "\xEF\xBB\xBF",
        "\xEF\xBB{}",
        " \xEF\xBB\xBF{}",
        "",
        "   ",
        "[",
        "{\"a\":",
        "[1,]",
        "{\"a\":1,}",
        "[,1]",
        "[1 2]",
        "{\"a\" 1}",
        "{a:1}",
        "{'a':1}",
        "[1]x",
        "{} {}",
        "[1]\0"s,
        "/* note */ 1",
        "[1] // note",
        // members named twice keep the last
        R"({"a": 1, "a": 2})",
        R"({"a": {"b": 1}, "a": [2], "b": 0})",
        // literals
        "true",
        "false",
        "null",
        "[true,false,null]",
        "tru",
        "nul",
        "True",
        "truex",
        "nan",
        "Infinity",
        // strings and escapes
        R"("\"\\\/\b\f\n\r\t")",
        R"("\u0041\u00e9\u00E9\u20AC")",
        R"("\u0000")",
        R"("\uD83D\uDE00")",
        R"("\uDBFF\uDFFF")",
        "\"é€😀\"",
        "\"\x7F\"",
        R"("abc)",
        "\"a\x01\"",
        "\"\t\"",
        R"("\q")",
        R"("\u12")",
        R"("\u12G4")",
        R"("\uD800")",
        R"("\uD800x")",
        R"("\uD800\u0041")",
        R"("\uD800\uD800")",
        R"("\uDC00")",
        R"("\uDFFF\uD800")",
        "\"\\",
        "\"\xC3\"",
        "\"\xC0\x80\"",
        "\"\xC2\x80\"",
        "\"\xE0\x9F\xBF\"",
        "\"\xE0\xA0\x80\"",
        "\"\xED\xA0\x80\"",
        "\"\xED\x9F\xBF\"",
        "\"\xF0\x8F\xBF\xBF\"",
        "\"\xF0\x90\x80\x80\"",
        "\"\xF4\x8F\xBF\xBF\"",
        "\"\xF4\x90\x80\x80\"",
        "\"\xFF\"",
        "\"\x80\"",
        "\"\xE2\x82\"",
        "[\"é\xC3\"]",
        "{\"ключ\": \"значение с пробелами и \\\"кавычками\\\"\"}",
        "\xC3\xA9",
        "\"0123456789abcdef\\n0123456789\"",
        // numbers: kinds at the 64-bit edges, doubles at theirs
        "0",
        "-0",
        "-0.0",
        "0.0",
        "1.5e3",
        "1E+2",
        "1e-2",
        "1e2",
        "0.1",
        "2.2250738585072014e-308",
        "9223372036854775807",
        "9223372036854775808",
        "18446744073709551615",
        "18446744073709551616",
        "-9223372036854775808",
        "-9223372036854775809",
        "123456789012345678901234567890",
        "1e308",
        "1.7976931348623157e308",
        "1.7976931348623159e308",
        "4.9e-324",
        "2.4e-324",
        "1e-400",
        "-1e-400",
        "0e99999",
        "0.000e99999",
        "1e309",
        "-1e309",
        "1e99999999999999999999",
        "1" + std::string(400, '0'),
        "0." + std::string(400, '0') + "1",
        "01",
        "-01",
        "00",
        "1.",
        ".5",
        "+1",
        "-",
        "1e",
        "1e+",
        "--1",
        "0x10",
        "1.e5",
        "-a",
        "[-]",
        "[1e]",
        "1.5.5",
        // nesting up to the limit
        Nested(JsonText::kDeepest),
        "[[{\"a\": [[]]}]]",
    };
    for (const std::string& text : texts) {
        const BothReadings readings(text);
        EXPECT_TRUE(readings.Agree()) << "text: " << text << "\nreference " << (readings.reference ? "accepts" : "refuses")
                                      << ", ours: " << (readings.ours ? "accepts" : readings.ourError);
    }
}

TEST(JsonText, RefusesNestingPastItsLimitWithAnErrorNotACrash) {
    std::string members;
    // Each piece opens one object and names its member without closing it, which makes 500000
    // bytes in all.
    for (int i = 0; i < 100000; ++i) members += "{\"a\":";
    struct Case {
        std::string text;
        int column;  // of the first opening past the limit
    };
    // The error points at the first opening past the limit, not at the end of the text. Each {"a":
    // takes five characters, so opening n stands at column 5 * (n - 1) + 1. For n = kDeepest + 1
    // that is 5 * kDeepest + 1, or 2561 with the 512 levels the message names.
    const Case cases[] = {{Nested(JsonText::kDeepest + 1), JsonText::kDeepest + 1},
                          {std::string(200000, '['), JsonText::kDeepest + 1},
                          {members, 5 * JsonText::kDeepest + 1}};
    for (const Case& c : cases) {
        try {
            // Only JsonText::Error is caught below, so another exception type fails the test, and
            // a normal return reaches ADD_FAILURE.
            JsonText::Parse(c.text);
            ADD_FAILURE() << "accepted " << c.text.size() << " bytes of nesting";
        } catch (const JsonText::Error& error) {
            EXPECT_EQ(error.Column(), c.column);
            EXPECT_NE(std::string(error.what()).find("nested deeper than 512 levels"), std::string::npos) << error.what();
        }
    }
}

// A designer finds the fault from the message alone: the line, the column in characters, what was expected.
TEST(JsonText, ErrorsNameTheLineTheColumnAndWhatWasExpected) {
    struct Case {
        std::string text;
        std::string message;
    };
    // In ["привет" x] each of the six letters takes two bytes, so x is character 11 but byte 17. A
    // bad number or an unclosed text is reported at its start, as 012 at column 2, while a bad
    // character inside a text is reported at that character, as the tab at column 4.
    const Case cases[] = {
        {"{\n  \"a\": 1,\n  \"b\" 2\n}", "line 3, column 7: expected ':' after the member name, found '2'"},
        {"[\"привет\" x]", "line 1, column 11: expected ',' or ']' after an element, found 'x'"},
        {"{\"a\": 1,}", "line 1, column 9: expected a member name in double quotes, found '}'"},
        {"[1,\n]", "line 2, column 1: expected a value, found ']'"},
        {"", "line 1, column 1: expected a value, found the end of the text"},
        {"[1] [2]", "line 1, column 5: expected the end of the text after the value, found '['"},
        {"[012]", "line 1, column 2: a number cannot start with 0 followed by more digits"},
        {"{\"size\": 1e999}", "line 1, column 10: number overflow: 1e999 is past the range of a double"},
        {"[\"ab", "line 1, column 2: this text is not closed before the end"},
        {"[\"a\tb\"]", "line 1, column 4: a text holds the control character U+0009; write it as an escape"},
        {"[\"\\uDE00\"]", "line 1, column 3: a low surrogate \\uDC00…\\uDFFF must follow a high one"},
        {"\"\xC3(\"", "line 1, column 2: a text holds bytes that are not UTF-8"},
    };
    for (const Case& c : cases) {
        try {
            JsonText::Parse(c.text);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const JsonText::Error& error) {
            EXPECT_EQ(error.what(), c.message) << c.text;
        }
    }
}

}  // namespace
}  // namespace ll
