#pragma once
#include <cstdint>
#include <string>

#include "foundation/CharacterTypes.h"
#include "foundation/LocalizationTextRecord.h"
#include "platform/DateTime.h"

namespace ll {

// Date arithmetic and the short texts every screen writes: years, days, money.
class F {
public:
    // Whole years from one date to another; 0 within one calendar year.
    static int GetYears(const DateTime& start, const DateTime& end);
    // Whole years between the birth date and the current date stored in a slot.
    static int GetYears(int saveIndex);
    static int GetMonths(const DateTime& start, const DateTime& end);
    // A count and its word in the current language: "1 year", "21 years", "11 лет".
    static std::string GetYearText(int year);
    static std::string GetDayText(int day);
    static std::string GetMonthText(int month);
    // Which form a counted word takes: 0 for one ("1 year", "21 год"), 1 for a few ("2 years",
    // "3 года"), 2 for many ("0 years", "11 лет", "25 лет"). Negative counts take the many form.
    static int PluralForm(int count, Language language);
    // The compact money text: in full below 10,000, else with K, M or B.
    static std::string GetString(int64_t value);
    // An amount as the status bar and the finances write it: the sign in front only when the
    // amount is above 0 ("+1.6K", "-500"); 0 and negative amounts are written as they are.
    static std::string GetSignedString(char sign, int64_t value);
};

class AgeExtension {
public:
    static Age GetAge(int age);
};

}  // namespace ll
