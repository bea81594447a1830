#pragma once
#include <optional>
#include <string>

#include "foundation/SaveDataJson.h"
#include "platform/DateTime.h"

namespace ll {

// A date and time of day as six whole numbers, the form stored records keep dates in.
// It holds no fraction of a second.
struct Date {
    int Y = 0;
    int M = 0;
    int D = 0;
    int h = 0;
    int m = 0;
    int s = 0;

    // All fields 0: this forms no date.
    Date() = default;
    // Takes the fields of the date; anything below a second is dropped.
    explicit Date(const DateTime& dateTime);

    // The date these fields name, or nullopt when they form none (a month 13, a 30 February, an empty Date).
    std::optional<DateTime> ToDateTime() const;
    // The six fields for log lines: "Y 2024, M 3, D 5, h 10, m 20, s 30".
    std::string Describe() const;

    static Date FromJson(const RecordJson& json);
    RecordJson ToJson() const;

    bool operator==(const Date&) const = default;
};

}  // namespace ll
