#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ll {

// A span of time in 100-nanosecond ticks, the resolution every stored date uses.
struct TimeSpan {
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    int64_t ticks = 0;

    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromHours(double hours);

    double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }
    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    // Whole components, as a clock face would show them.
    int64_t Days() const { return ticks / TicksPerDay; }
    int Hours() const { return static_cast<int>((ticks / TicksPerHour) % 24); }
    int Minutes() const { return static_cast<int>((ticks / TicksPerMinute) % 60); }
    int Seconds() const { return static_cast<int>((ticks / TicksPerSecond) % 60); }

    auto operator<=>(const TimeSpan&) const = default;
};

// A local calendar date and time (proleptic Gregorian, no time zone), held as
// the tick count since 0001-01-01 00:00:00 so that it stores exactly.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    // Ticks outside the representable range are clamped; use IsValidTicks to test first.
    static DateTime FromTicks(int64_t ticks);
    static bool IsValidTicks(int64_t ticks) { return ticks >= 0 && ticks <= MaxTicks; }
    // Fields are not normalised: a day that does not exist in its month gives nullopt.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                             int millisecond = 0);
    // Same as FromParts, for constants known to be valid.
    static DateTime Make(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);
    static DateTime Min() { return DateTime(); }
    static DateTime Max() { return FromTicks(MaxTicks); }
    // "YYYY-MM-DDTHH:MM:SS" with optional ".mmm"; nullopt when it is no date.
    static std::optional<DateTime> Parse(std::string_view text);
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000); }
    int DayOfYear() const;
    // 0 = Sunday … 6 = Saturday.
    int DayOfWeek() const;
    DateTime DateOnly() const { return FromTicks(ticks_ - ticks_ % TimeSpan::TicksPerDay); }

    // Arithmetic past either end of the calendar stops at that end.
    DateTime Add(TimeSpan span) const;
    DateTime AddMilliseconds(double ms) const;
    DateTime AddSeconds(double seconds) const { return AddMilliseconds(seconds * 1000.0); }
    DateTime AddMinutes(double minutes) const { return AddMilliseconds(minutes * 60'000.0); }
    DateTime AddHours(double hours) const { return AddMilliseconds(hours * 3'600'000.0); }
    DateTime AddDays(double days) const { return AddMilliseconds(days * 86'400'000.0); }
    // Calendar arithmetic: the day is kept, or moved back to the month's last day.
    DateTime AddMonths(int64_t months) const;
    DateTime AddYears(int years) const { return AddMonths(int64_t{years} * 12); }

    TimeSpan operator-(const DateTime& other) const { return TimeSpan{ticks_ - other.ticks_}; }
    auto operator<=>(const DateTime&) const = default;

    // "YYYY-MM-DDTHH:MM:SS.mmm", the form every console value uses.
    std::string ToString() const;

private:
    explicit constexpr DateTime(int64_t ticks) : ticks_(ticks) {}
    int64_t ticks_ = 0;
};

}  // namespace ll
