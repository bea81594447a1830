/*
 * Checks the plain text and date helpers against worked values: whole years and months between two
 * dates, counted words with their plural form, shortened money amounts and age groups. The helpers
 * are called directly, with no scene or fixture. The counted-word checks pass no language and
 * expect English, while the plural rule itself is tried with Russian passed in.
 */
#include <gtest/gtest.h>

#include "foundation/F.h"
#include "foundation/LocalizationController.h"

namespace ll {
namespace {

// A year counts once the end's month and day reach those of the start. From 20 June 2000 to 19
// June 2018 at 23:59 gives 17, yet a start at 23:00 and an end at 00:00 on 20 June still gives 18.
TEST(F, WholeYearsIgnoreTheTimeOfDay) {
    struct Case {
        DateTime start, end;
        int years;
    };
    const Case cases[] = {
        {DateTime::Make(2000, 6, 20), DateTime::Make(2018, 6, 19, 23, 59), 17},
        {DateTime::Make(2000, 6, 20, 23), DateTime::Make(2018, 6, 20, 0), 18},
        {DateTime::Make(2000, 12, 31), DateTime::Make(2001, 1, 1), 0},
        {DateTime::Make(2000, 1, 1), DateTime::Make(2000, 12, 31), 0},
        {DateTime::Make(2008, 3, 1), DateTime::Make(2098, 3, 1), 90},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(F::GetYears(c.start, c.end), c.years) << c.start.ToString() << " → " << c.end.ToString();
    }
}

TEST(F, WholeMonths) {
    // March 2001 is ten calendar months after May 2000, less one because day 10 comes before day
    // 15. The same step takes the next case from 0 to -1.
    EXPECT_EQ(F::GetMonths(DateTime::Make(2000, 5, 15), DateTime::Make(2001, 3, 10)), 9);
    EXPECT_EQ(F::GetMonths(DateTime::Make(2000, 5, 15), DateTime::Make(2000, 5, 10)), -1);
    EXPECT_EQ(F::GetMonths(DateTime::Make(2000, 5, 15), DateTime::Make(2000, 7, 15)), 2);
}

TEST(F, CountedWordsTakeTheFormOfTheirLanguage) {
    EXPECT_EQ(F::GetYearText(1), "1 year");
    EXPECT_EQ(F::GetYearText(21), "21 years") << "English has one singular, whatever the last digit";
    EXPECT_EQ(F::GetYearText(12), "12 years");
    EXPECT_EQ(F::GetYearText(0), "0 years");
    EXPECT_EQ(F::GetYearText(-1), "-1 years") << "the sign is kept, so -1 falls to the many form";
    EXPECT_EQ(F::GetDayText(1), "1 day");
    EXPECT_EQ(F::GetDayText(3), "3 days");
    EXPECT_EQ(F::GetMonthText(1), "1 month");
    EXPECT_EQ(F::GetMonthText(12), "12 months");
    // Russian: 1 and 21 год, 2 to 4 and 22 года, 5 to 20, 11 to 14 and 111 лет.
    const std::pair<int, int> russian[] = {{1, 0}, {21, 0}, {101, 0}, {2, 1},  {4, 1},  {22, 1},  {0, 2},
                                           {5, 2}, {11, 2}, {12, 2},  {14, 2}, {20, 2}, {111, 2}, {-1, 2}};
    for (const auto& [count, form] : russian) EXPECT_EQ(F::PluralForm(count, Language::ru), form) << count;
}

TEST(F, CompactMoneyText) {
    // Amounts of 10000 and more get a unit and at most four significant digits, so 123456789
    // becomes 123.5M. The unit is picked before rounding: 999999 stays in thousands and shows as
    // 1000K, not 1M.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},
        {9999, "9999"},
        {-512, "-512"},
        {10000, "10K"},
        {12345, "12.35K"},
        {250000, "250K"},
        {999999, "1000K"},
        {1500000, "1.5M"},
        {-20000, "-20K"},
        {12345678, "12.35M"},
        {123456789, "123.5M"},
        {1234567890, "1.235B"},
        {99999999999, "100B"},
        {123456789012, "123.5B"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(F::GetString(amount), text) << amount;
}

TEST(F, SignedMoneyTextSignsOnlyAmountsAboveZero) {
    EXPECT_EQ(F::GetSignedString('+', 1600), "+1600");
    EXPECT_EQ(F::GetSignedString('-', 12345), "-12.35K") << "an expense is written as a positive amount with its sign";
    EXPECT_EQ(F::GetSignedString('+', 0), "0");
    EXPECT_EQ(F::GetSignedString('+', -500), "-500") << "a negative balance carries its own minus";
}

TEST(AgeExtension, AgeGroups) {
    EXPECT_EQ(AgeExtension::GetAge(34), Age::Young);
    EXPECT_EQ(AgeExtension::GetAge(35), Age::Adult);
    EXPECT_EQ(AgeExtension::GetAge(59), Age::Adult);
    EXPECT_EQ(AgeExtension::GetAge(60), Age::Old);
}

}  // namespace
}  // namespace ll
