/*
 * Checks that a field of designer data is either read exactly or refused with a message naming the
 * file, the record and the field. Each reader turns both outcomes, the printed value and the error
 * text, into one string, so a test case needs only an input and an expected string whether the
 * value is good or bad.
 */
#include <gtest/gtest.h>

#include "engine/data/DesignerData.h"

namespace ll {
namespace {

// What reading one field of {"value": <json>} gives: the value printed, or the error.
template <class Read>
std::string ReadValue(const std::string& json, Read read) {
    // Parsing stays outside the try, so a malformed literal in a test case escapes as a parser
    // exception instead of passing for a refused field.
    const nlohmann::json document = nlohmann::json::parse(R"({"value": )" + json + "}");
    const DataRecord record(document, "data/test.json", "test");
    try {
        return read(record);
    } catch (const DataError& error) {
        return error.what();
    }
}

std::string ReadInt(const std::string& json) {
    return ReadValue(json, [](const DataRecord& r) { return std::to_string(r.Int("value")); });
}
std::string ReadLong(const std::string& json) {
    return ReadValue(json, [](const DataRecord& r) { return std::to_string(r.Long("value")); });
}
std::string ReadFloat(const std::string& json) {
    return ReadValue(json, [](const DataRecord& r) { return std::to_string(r.Float("value")); });
}
std::string ReadColor(const std::string& json) {
    return ReadValue(json, [](const DataRecord& r) {
        const Color c = r.ColorValue("value");
        return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b) + " " + std::to_string(c.a);
    });
}

const std::string kOutOfRange = "data/test.json: record 'test': field 'value' is out of range";
const std::string kNotAColour = "data/test.json: record 'test': field 'value' must be a colour like \"#RRGGBB\"";

TEST(DesignerData, NumbersOutsideTheirTypeAreRefusedNotWrapped) {
    struct Case {
        std::string (*read)(const std::string&);
        std::string json, expected;
    };
    // 18446744073709551615 is 2^64 - 1: cut to 32 or 64 signed bits it would read as -1, a
    // plausible wrong value. The float limit is near 3.4e38, so 1e39 fits a double but not a
    // float.
    const Case cases[] = {
        {ReadInt, "-2147483648", "-2147483648"},
        {ReadInt, "2147483648", kOutOfRange},
        {ReadInt, "18446744073709551615", kOutOfRange},
        {ReadLong, "9223372036854775807", "9223372036854775807"},
        {ReadLong, "18446744073709551615", kOutOfRange},
        {ReadLong, "1.5", "data/test.json: record 'test': field 'value' must be a whole number"},
        {ReadFloat, "1e39", kOutOfRange},
        {ReadFloat, "-0.25", "-0.250000"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.read(c.json), c.expected) << c.json;
}

TEST(DesignerData, ColoursTakeOnlyHexDigits) {
    EXPECT_EQ(ReadColor(R"("#FF0000")"), "1.000000 0.000000 0.000000 1.000000");
    EXPECT_EQ(ReadColor(R"("#0000FF80")"), ReadColor(R"("#0000ff80")"));
    // "#0x1234", "#-12345" and "# 12345" have the right length but hold a prefix, a sign or a
    // space that a lenient number parser would accept. The last two have five and nine digits.
    for (const std::string bad :
         {R"("#12zzzz")", R"("#0x1234")", R"("#-12345")", R"("# 12345")", R"("FF0000")", R"("#FF000")", R"("#FF0000FF0")"}) {
        EXPECT_EQ(ReadColor(bad), kNotAColour) << bad;
    }
}

}  // namespace
}  // namespace ll
