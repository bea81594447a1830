/*
 * Converts between a tick count from the start of year 1 and calendar fields, and does arithmetic
 * that stays within years 1 to 9999. A DateTime holds ticks alone: Split works the fields out on
 * request and FromParts goes the other way, both using one table of month starts. Fractional spans
 * are bounded in RoundTicks and sums in Add, so neither overflows. Parse checks the text's shape
 * and leaves the field ranges to FromParts.
 */
#include "platform/DateTime.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace ll {
namespace {

// Days before each month, for common years and then leap years. The thirteenth entry closes
// December, so month m has days[m] - days[m - 1] days: 60 - 31 = 29 for a leap February.
constexpr int kCumulativeDays[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

int64_t DaysBeforeYear(int year) {
    const int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

struct YearMonthDay {
    int year;
    int month;
    int day;
};

YearMonthDay Split(int64_t ticks) {
    int64_t n = ticks / TimeSpan::TicksPerDay;
    const int64_t y400 = n / 146097;
    n -= y400 * 146097;
    int64_t y100 = n / 36524;
    // The last day of a 400-year cycle would fall into a fifth century: 31 December 400 has n =
    // 146096, and 146096 / 36524 is 4. It belongs to the fourth, and y1 below needs the same
    // correction for a leap year's last day.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    const int64_t y4 = n / 1461;
    n -= y4 * 1461;
    int64_t y1 = n / 365;
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    const int year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const int* days = kCumulativeDays[DateTime::IsLeapYear(year) ? 1 : 0];
    int month = 1;
    while (n >= days[month]) ++month;
    return {year, month, static_cast<int>(n - days[month - 1] + 1)};
}

// A tick count from a fraction: a span longer than the calendar (an endless day, a clock run for ever) reads
// as the whole calendar, and no span at all when it is not a number.
int64_t RoundTicks(double ticks) {
    // Tested before the clamp, which would let a NaN through to llround, where the result is
    // unspecified.
    if (std::isnan(ticks)) return 0;
    constexpr auto kLongest = static_cast<double>(DateTime::MaxTicks);
    return static_cast<int64_t>(std::llround(std::clamp(ticks, -kLongest, kLongest)));
}

}  // namespace

TimeSpan TimeSpan::FromMinutes(double minutes) { return {RoundTicks(minutes * TicksPerMinute)}; }
TimeSpan TimeSpan::FromSeconds(double seconds) { return {RoundTicks(seconds * TicksPerSecond)}; }
TimeSpan TimeSpan::FromHours(double hours) { return {RoundTicks(hours * TicksPerHour)}; }

DateTime DateTime::FromTicks(int64_t ticks) { return DateTime(std::clamp<int64_t>(ticks, 0, MaxTicks)); }

// Both operands lie within MaxTicks of zero, so their sum stays below 6.4e18 and fits int64_t.
DateTime DateTime::Add(TimeSpan span) const {
    // Any span beyond the calendar ends at its edge, so the sum is clamped before it is taken.
    return FromTicks(ticks_ + std::clamp<int64_t>(span.ticks, -MaxTicks, MaxTicks));
}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    const int* days = kCumulativeDays[IsLeapYear(year) ? 1 : 0];
    return days[month] - days[month - 1];
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // The month is tested before DaysInMonth uses it as a table index.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999) {
        return std::nullopt;
    }
    const int64_t days = DaysBeforeYear(year) + kCumulativeDays[IsLeapYear(year) ? 1 : 0][month - 1] + day - 1;
    return DateTime(days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                    second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::Make(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return FromParts(year, month, day, hour, minute, second, millisecond).value_or(DateTime());
}

int DateTime::Year() const { return Split(ticks_).year; }
int DateTime::Month() const { return Split(ticks_).month; }
int DateTime::Day() const { return Split(ticks_).day; }

int DateTime::DayOfYear() const {
    const auto parts = Split(ticks_);
    return kCumulativeDays[IsLeapYear(parts.year) ? 1 : 0][parts.month - 1] + parts.day;
}

// Day 0, 1 January of year 1, is a Monday, hence the added 1.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerDay + 1) % 7); }

// AddSeconds, AddMinutes, AddHours and AddDays come through here too, so AddSeconds(0.0004), which
// is 0.4 ms, adds nothing.
DateTime DateTime::AddMilliseconds(double ms) const {
    // Whole milliseconds: a fraction of one is rounded to the nearest.
    return Add(TimeSpan{RoundTicks(std::round(ms) * static_cast<double>(TimeSpan::TicksPerMillisecond))});
}

DateTime DateTime::AddMonths(int64_t months) const {
    const auto parts = Split(ticks_);
    // Months counted from year 1; past either end of the calendar the date stays at that end's month.
    constexpr int64_t kFirst = 12;
    constexpr int64_t kLast = 9999 * 12 + 11;
    // From 31 January 2024, one month on is index 2024 * 12 + 0 + 1 = 24289, which splits into
    // year 2024 and month 2; the day then drops to 29.
    const int64_t index = std::clamp<int64_t>(
        static_cast<int64_t>(parts.year) * 12 + (parts.month - 1) + std::clamp<int64_t>(months, -kLast, kLast), kFirst, kLast);
    const int year = static_cast<int>(index / 12);
    const int month = static_cast<int>(index % 12) + 1;
    const int day = std::min(parts.day, DaysInMonth(year, month));
    // The time of day is carried over as ticks, because rebuilding it from fields would lose what
    // lies below a millisecond.
    return Make(year, month, day).Add(TimeSpan{ticks_ % TimeSpan::TicksPerDay});
}

std::string DateTime::ToString() const {
    const auto parts = Split(ticks_);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", parts.year, parts.month, parts.day, Hour(),
                  Minute(), Second(), Millisecond());
    return buffer;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    int fields[7] = {0, 0, 0, 0, 0, 0, 0};
    const char separators[] = {'-', '-', 'T', ':', ':', '.'};
    const int widths[] = {4, 2, 2, 2, 2, 2, 3};
    size_t pos = 0;
    for (int i = 0; i < 7; ++i) {
        if (i > 0) {
            // Text may end after the day, hour, minute or second: "2024-05-06 07" is 07:00, while
            // "2024-05" is refused.
            if (pos == text.size() && i >= 3) break;  // time of day and milliseconds may be left out
            if (pos >= text.size() || (text[pos] != separators[i - 1] && !(i == 3 && text[pos] == ' '))) {
                return std::nullopt;
            }
            ++pos;
        }
        if (pos + widths[i] > text.size()) return std::nullopt;
        const char* begin = text.data() + pos;
        const auto [end, error] = std::from_chars(begin, begin + widths[i], fields[i]);
        // A number must fill its whole width, so "7:" in place of a two-digit hour is refused.
        if (error != std::errc() || end != begin + widths[i]) return std::nullopt;
        pos += widths[i];
    }
    if (pos != text.size()) return std::nullopt;
    return FromParts(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6]);
}

}  // namespace ll
