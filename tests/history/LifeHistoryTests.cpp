/*
 * Checks the text form of a life's history: samples are appended, turned into text and read back,
 * and the two lists are compared field by field. Reading does not give up on a bad text; it keeps
 * the sound months before the fault and describes the fault in a string, which stays empty for a
 * sound text. The longer lives are built by plain arithmetic, so sizes and cut points are the same
 * on each run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/LifeHistory.h"

namespace ll {
namespace {

// The length is asserted first because the loop indexes read up to count. A count below written's
// size compares the beginning alone, as a damaged text needs.
void ExpectSame(const std::vector<LifeSample>& read, const std::vector<LifeSample>& written, size_t count) {
    ASSERT_EQ(read.size(), count);
    for (size_t i = 0; i < count; ++i) {
        EXPECT_EQ(read[i].month, written[i].month) << "month " << i;
        EXPECT_EQ(read[i].money, written[i].money) << "month " << i;
        EXPECT_FLOAT_EQ(read[i].health, written[i].health) << "month " << i;
        EXPECT_FLOAT_EQ(read[i].mood, written[i].mood) << "month " << i;
        EXPECT_EQ(read[i].section, written[i].section) << "month " << i;
        EXPECT_EQ(read[i].marks, written[i].marks) << "month " << i;
    }
}

LifeHistory Written(const std::vector<LifeSample>& samples) {
    LifeHistory history;
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    for (const LifeSample& sample : samples) EXPECT_TRUE(history.Append(sample));
    return history;
}

// A life of the usual shape: a salary that grows, upkeep, health and mood that drift down and are
// topped up, a new section now and then.
std::vector<LifeSample> OrdinaryLife(int months) {
    std::vector<LifeSample> samples;
    int64_t money = 1000;
    float health = 100.0F, mood = 100.0F;
    for (int m = 0; m < months; ++m) {
        // Money moves both ways: month 0 adds 300, while month 6 adds 300 + 582 - 2700 = -1818.
        money += 300 + m * 97 - (m % 7) * 450;
        // Health and mood move in multiples of a half, which the text keeps, so they read back
        // without rounding. Health falls from 100 to 95.5 in nine months and is 100 again in the
        // tenth.
        health = m % 10 == 9 ? 100.0F : health - 0.5F;
        mood = m % 6 == 5 ? 100.0F : mood - 1.5F;
        const uint8_t marks = m % 40 == 3 ? static_cast<uint8_t>(LifeMark::CareerStep) : 0;
        samples.push_back({216 + m, money, health, mood, 1 + m / 130, marks});
    }
    return samples;
}

TEST(LifeHistory, ReadsBackWhatWasWritten) {
    const std::vector<LifeSample> samples = {
        {216, 1000, 100.0F, 100.0F, 0, 0},
        {217, 1000, 100.0F, 100.0F, 0, 0},  // nothing changed
        {218, -250, 99.5F, 73.0F, 1, static_cast<uint8_t>(LifeMark::CareerStep)},
        {218, -250, 99.5F, 73.0F, 1, static_cast<uint8_t>(LifeMark::Revival)},  // the closing month of a death
        {230, int64_t{1} << 62, 0.0F, 125.0F, 8, AllLifeMarks},                 // a gap of a year, all at once
        {231, INT64_MIN, 12.5F, 0.5F, 0, static_cast<uint8_t>(LifeMark::BigWin)},
        {232, INT64_MAX, 12.5F, 0.5F, 7, static_cast<uint8_t>(LifeMark::Home) | static_cast<uint8_t>(LifeMark::Car)},
    };
    // From INT64_MIN to INT64_MAX the money moves by 2^64 - 1, more than a signed 64-bit number
    // holds, and both ends must still be read back exactly.
    const LifeHistory history = Written(samples);
    std::string problem;
    const LifeHistory read = LifeHistory::Read(history.Text(), problem);
    EXPECT_EQ(problem, "");
    ExpectSame(read.Samples(), samples, samples.size());
    EXPECT_EQ(read.Text(), history.Text());
}

TEST(LifeHistory, KeepsHalfPointsAndRefusesAMonthBeforeTheLast) {
    LifeHistory history;
    // Values go to the nearest half: 99.76 becomes 100.0 and 12.24 becomes 12.0. The earlier month
    // that follows is refused and leaves the list as it was, while a month equal to the last is
    // accepted, as the two samples of month 218 show above.
    EXPECT_TRUE(history.Append({300, 5, 99.76F, 12.24F, 2, 0}));
    EXPECT_FALSE(history.Append({299, 5, 50.0F, 50.0F, 2, 0}));
    ASSERT_EQ(history.Samples().size(), 1U);
    EXPECT_FLOAT_EQ(history.Samples()[0].health, 100.0F);
    EXPECT_FLOAT_EQ(history.Samples()[0].mood, 12.0F);
}

TEST(LifeHistory, ASeventyTwoYearLifeTakesAFewKilobytes) {
    const std::vector<LifeSample> samples = OrdinaryLife(72 * 12);
    const LifeHistory history = Written(samples);
    // 864 months in 6144 characters allow about seven characters a month.
    EXPECT_LE(history.Text().size(), 6U * 1024U) << history.Text().size() << " characters";
    std::string problem;
    ExpectSame(LifeHistory::Read(history.Text(), problem).Samples(), samples, samples.size());
}

TEST(LifeHistory, IsBoundedToAHundredYears) {
    LifeHistory history = Written(OrdinaryLife(LifeHistory::MaxSamples));
    EXPECT_TRUE(history.Full());
    // This month follows the last one, so the refusal comes from the bound and not from the order.
    EXPECT_FALSE(history.Append({216 + LifeHistory::MaxSamples, 1, 1.0F, 1.0F, 0, 0}));
    EXPECT_EQ(history.Samples().size(), static_cast<size_t>(LifeHistory::MaxSamples));
}

TEST(LifeHistory, ADamagedOrOversizedTextIsReadAsFarAsItIsSound) {
    const std::vector<LifeSample> samples = OrdinaryLife(40);
    const std::string text = Written(samples).Text();
    // Months are written one after another, so the text of the first ten is also the start of the
    // text of all forty. Three of the cases put their fault right after it.
    const std::string firstTen = Written({samples.begin(), samples.begin() + 10}).Text();
    const std::string longLife = Written(OrdinaryLife(LifeHistory::MaxSamples)).Text();
    struct Case {
        const char* name;
        std::string text;
        size_t kept;
        const char* problem;
    };
    const Case cases[] = {
        {"empty: an older game's life", "", 0, ""},
        {"a stranger's format", "9" + text.substr(1), 0, "unknown format"},
        {"a character outside the alphabet", firstTen + "#" + text.substr(firstTen.size()), 10, "damaged at character"},
        {"cut in the middle of a number", text.substr(0, text.size() - 1), 39, "damaged at character"},
        {"a section past the last", firstTen + "I" + "Q", 10, "damaged"},  // section 16
        {"marks past the known", firstTen + "Q" + "gB", 10, "damaged"},    // marks 32
        {"more months than a life holds", longLife + "A", static_cast<size_t>(LifeHistory::MaxSamples), "more than"},
        {"more text than a life holds", "1" + std::string(LifeHistory::MaxTextSize, 'A'),
         static_cast<size_t>(LifeHistory::MaxSamples), "characters"},
    };
    for (const Case& c : cases) {
        std::string problem;
        const LifeHistory read = LifeHistory::Read(c.text, problem);
        EXPECT_EQ(read.Samples().size(), c.kept) << c.name;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
        // The two oversized cases keep more months than samples has, so they are checked by count
        // alone.
        if (c.kept > 0 && c.kept <= samples.size()) ExpectSame(read.Samples(), samples, c.kept);
        // What was kept goes on as a history of its own: a month appended reads back.
        LifeHistory goesOn = read;
        const int next = read.Empty() ? 216 : read.Samples().back().month + 1;
        if (!goesOn.Full()) {
            ASSERT_TRUE(goesOn.Append({next, 7, 50.0F, 50.0F, 1, 0})) << c.name;
            std::string again;
            // Reading the longer text without a problem shows that the faulty part was dropped and
            // not carried along.
            EXPECT_EQ(LifeHistory::Read(goesOn.Text(), again).Samples().size(), c.kept + 1) << c.name;
            EXPECT_EQ(again, "") << c.name;
        }
    }
}

}  // namespace
}  // namespace ll
