/*
 * Builds dates, moves them and compares tick counts, single fields or the text from ToString. The
 * tests go from ordinary dates and month ends, through text that must not parse, to spans far
 * larger than the calendar. Dates are plain values here, so the tests share nothing and can run in
 * any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/DateTime.h"

namespace ll {
namespace {

TEST(DateTime, TicksRoundTripThroughTheCalendar) {
    const DateTime date = DateTime::Make(2024, 2, 29, 23, 59, 58, 999);
    EXPECT_EQ(date.Year(), 2024);
    EXPECT_EQ(date.Month(), 2);
    EXPECT_EQ(date.Day(), 29);
    EXPECT_EQ(date.ToString(), "2024-02-29T23:59:58.999");
    EXPECT_EQ(DateTime::FromTicks(date.Ticks()), date);
    // The tick count of a well-known date, as every stored life holds it.
    EXPECT_EQ(DateTime::Make(2000, 1, 1).Ticks(), 630822816000000000);
    EXPECT_EQ(DateTime::Max().ToString(), "9999-12-31T23:59:59.999");
}

TEST(DateTime, CalendarArithmetic) {
    EXPECT_EQ(DateTime::Make(2026, 1, 31, 23).AddHours(2).ToString(), "2026-02-01T01:00:00.000");
    // One month before 31 March would be 31 February, so the day drops to the last one of that
    // month: the 29th, as 2024 is a leap year.
    EXPECT_EQ(DateTime::Make(2024, 3, 31).AddMonths(-1).ToString(), "2024-02-29T00:00:00.000");
    EXPECT_EQ(DateTime::Make(2026, 3, 1).AddYears(-18).ToString(), "2008-03-01T00:00:00.000");
    // 0.6 of a millisecond comes out as a whole one, so the fraction must not simply be cut off.
    EXPECT_EQ(DateTime::Make(2026, 1, 1).AddMilliseconds(0.6).ToString(), "2026-01-01T00:00:00.001");
}

TEST(DateTime, ParsingRejectsWhatIsNoDate) {
    EXPECT_TRUE(DateTime::Parse("2026-03-10T10:00:00"));
    EXPECT_TRUE(DateTime::Parse("2026-03-10"));
    EXPECT_EQ(DateTime::Parse("2026-03-10T10:00:00.250")->Millisecond(), 250);
    // Besides impossible days, months and hours, a month without its leading zero, a plain word
    // and empty text must give no date.
    for (const char* bad : {"2026-02-30", "2026-13-01", "2026-3-10", "tomorrow", "2026-03-10T25:00:00", ""}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

}  // namespace
}  // namespace ll

namespace ll {
namespace {

// Spans no clock should ever move by still reach a date: the edge of the calendar, never a wrapped one.
TEST(DateTime, ArithmeticBeyondTheCalendarStopsAtItsEdge) {
    const DateTime start = DateTime::Make(2026, 3, 10, 10, 0, 0);
    const double infinity = std::numeric_limits<double>::infinity();
    // Each move is worked out while the table is built; the loop below only compares. Month and
    // year steps stop at December 9999 or January of year 1 but keep the day and hour, so 10 March
    // 10:00 ends on the 10th at 10:00 and not at Max or Min.
    const struct {
        const char* what;
        DateTime moved;
        DateTime expected;
    } cases[] = {
        {"an endless day", start.AddHours(infinity), DateTime::Max()},
        {"an endless day back", start.AddHours(-infinity), DateTime::Min()},
        {"a day of no length", start.AddHours(std::nan("")), start},
        {"1e30 milliseconds", start.AddMilliseconds(1e30), DateTime::Max()},
        {"the largest span", start.Add(TimeSpan{std::numeric_limits<int64_t>::max()}), DateTime::Max()},
        {"the largest span back", start.Add(TimeSpan{std::numeric_limits<int64_t>::min()}), DateTime::Min()},
        {"a span from an endless number", start.Add(TimeSpan::FromSeconds(1e300)), DateTime::Max()},
        {"the most years", start.AddYears(std::numeric_limits<int>::max()), DateTime::Make(9999, 12, 10, 10)},
        {"the most years back", start.AddYears(std::numeric_limits<int>::min()), DateTime::Make(1, 1, 10, 10)},
        {"a hundred thousand months back", start.AddMonths(-100'000), DateTime::Make(1, 1, 10, 10)},
        {"13 months back", start.AddMonths(-13), DateTime::Make(2025, 2, 10, 10)},
    };
    // Compared as text, so a failure shows readable dates.
    for (const auto& c : cases) EXPECT_EQ(c.moved.ToString(), c.expected.ToString()) << c.what;
}

}  // namespace
}  // namespace ll
