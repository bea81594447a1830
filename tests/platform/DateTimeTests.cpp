#include <gtest/gtest.h>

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
    EXPECT_EQ(DateTime::Make(2024, 3, 31).AddMonths(-1).ToString(), "2024-02-29T00:00:00.000");
    EXPECT_EQ(DateTime::Make(2026, 3, 1).AddYears(-18).ToString(), "2008-03-01T00:00:00.000");
    EXPECT_EQ(DateTime::Make(2026, 1, 1).AddMilliseconds(0.6).ToString(), "2026-01-01T00:00:00.001");
}

TEST(DateTime, ParsingRejectsWhatIsNoDate) {
    EXPECT_TRUE(DateTime::Parse("2026-03-10T10:00:00"));
    EXPECT_TRUE(DateTime::Parse("2026-03-10"));
    EXPECT_EQ(DateTime::Parse("2026-03-10T10:00:00.250")->Millisecond(), 250);
    for (const char* bad : {"2026-02-30", "2026-13-01", "2026-3-10", "tomorrow", "2026-03-10T25:00:00", ""}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

}  // namespace
}  // namespace ll
