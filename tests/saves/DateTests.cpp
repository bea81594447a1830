/*
 * Checks the date record that keeps six whole-number fields, from year to second, and converts to
 * and from DateTime and JSON. Fields that form no real date yield no DateTime, and a JSON value of
 * the wrong kind yields an error naming its field.
 */
#include <gtest/gtest.h>

#include "foundation/Date.h"

namespace ll {
namespace {

TEST(DateTests, KeepsTheWholeSecondsOfADateAndTurnsBackIntoThem) {
    // The 750 milliseconds have no field to go to, so the way back gives the same moment without
    // them.
    const Date date(DateTime::Make(2024, 3, 5, 10, 20, 30, 750));
    EXPECT_EQ(date.Y, 2024);
    EXPECT_EQ(date.M, 3);
    EXPECT_EQ(date.D, 5);
    EXPECT_EQ(date.h, 10);
    EXPECT_EQ(date.m, 20);
    EXPECT_EQ(date.s, 30);
    EXPECT_EQ(date.ToDateTime(), DateTime::Make(2024, 3, 5, 10, 20, 30));
}

TEST(DateTests, TheEarliestDateIsTickCountZero) {
    // Tick zero is the first of January of year 1, so month and day are 1 while the time is zero.
    const Date date(DateTime::Min());
    EXPECT_EQ(date.Describe(), "Y 1, M 1, D 1, h 0, m 0, s 0");
    ASSERT_TRUE(date.ToDateTime());
    EXPECT_EQ(date.ToDateTime()->Ticks(), 0);
}

TEST(DateTests, FieldsThatFormNoDateGiveNone) {
    struct Case {
        int Y, M, D, h, m, s;
    };
    // Apart from the all-zero case, each has one field out of range, such as hour 24, or a day its
    // month lacks: 2023 has no 29 February and April has no 31st.
    for (const Case c : {Case{0, 0, 0, 0, 0, 0}, Case{2024, 13, 1, 0, 0, 0}, Case{2023, 2, 29, 0, 0, 0},
                         Case{2024, 4, 31, 0, 0, 0}, Case{2024, 1, 1, 24, 0, 0}, Case{2024, 1, 1, 0, 60, 0},
                         Case{2024, 1, 1, 0, 0, 60}, Case{10000, 1, 1, 0, 0, 0}, Case{2024, -1, 1, 0, 0, 0}}) {
        Date date;
        date.Y = c.Y, date.M = c.M, date.D = c.D, date.h = c.h, date.m = c.m, date.s = c.s;
        EXPECT_FALSE(date.ToDateTime()) << date.Describe();
    }
    // The counterpart to the 2023 case: 2024 is a leap year. The time fields are left alone and
    // must count as midnight.
    Date leapDay;
    leapDay.Y = 2024, leapDay.M = 2, leapDay.D = 29;
    EXPECT_EQ(leapDay.ToDateTime(), DateTime::Make(2024, 2, 29));
}

TEST(DateTests, JsonNamesTheSixFieldsInOrder) {
    const Date date(DateTime::Make(2024, 3, 5, 10, 20, 30));
    // Compared as text, so the order of the members matters as well as their values.
    EXPECT_EQ(record::Text(date.ToJson()), R"({"Y":2024,"M":3,"D":5,"h":10,"m":20,"s":30})");
}

TEST(DateTests, ReadingIgnoresUnknownMembersAndKeepsAbsentOnesAtZero) {
    std::string error;
    // A null is treated like an absent member, so "s" stays at zero just as "M" does.
    const auto date = record::Parse<Date>(R"({"D":7,"extra":"x","Y":2020,"s":null})", error);
    ASSERT_TRUE(date) << error;
    EXPECT_EQ(date->Describe(), "Y 2020, M 0, D 7, h 0, m 0, s 0");
}

TEST(DateTests, AFieldOfAnotherKindNamesTheField) {
    std::string error;
    EXPECT_FALSE(record::Parse<Date>(R"({"Y":2020,"M":"March"})", error));
    EXPECT_EQ(error, "M: expected a whole number");
}

}  // namespace
}  // namespace ll
