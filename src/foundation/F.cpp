/*
 * Computes spans between dates and writes counts and money as short texts. A counted text goes
 * through PluralForm, whose result picks one of three records, and the record then gives the word
 * in the current language. Money goes through GetString, which scales large amounts by a table of
 * bands, and GetSignedString only adds a sign to that result.
 */
#include "foundation/F.h"

#include <cmath>
#include <cstdio>

#include "foundation/LocalizationController.h"
#include "foundation/LocalizationTextRecord.h"
#include "foundation/SaveManager.h"

namespace ll {
namespace {

std::string CountText(int n, const LocalizationTextRecord (&records)[3]) {
    const Language language = LocalizationController::CurrentLanguage();
    return std::to_string(n) + " " + records[F::PluralForm(n, language)].Get(language);
}

// PluralForm's result indexes these arrays, so the order is one, few, many, whatever the number in
// the key: "year2" is form 0.
const LocalizationTextRecord kYears[3] = {{"year2", "год", "year"}, {"year3", "года", "years"}, {"year1", "лет", "years"}};
const LocalizationTextRecord kDays[3] = {{"day2", "день", "day"}, {"day3", "дня", "days"}, {"day1", "дней", "days"}};
const LocalizationTextRecord kMonths[3] = {
    {"month2", "месяц", "month"}, {"month3", "месяца", "months"}, {"month1", "месяцев", "months"}};

// Rounds to at most `decimals` places and drops trailing zeros and a bare point ("0.###").
std::string Decimals(float value, int decimals) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
    std::string text = buffer;
    // Zeros are dropped only after a point, so "1.500" becomes "1.5" and "2.000" becomes "2",
    // while a whole "100" keeps its zeros.
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    // A tiny negative value prints as "-0.00" and is trimmed to "-0".
    if (text == "-0") text = "0";
    return text;
}

}  // namespace

int F::GetYears(const DateTime& start, const DateTime& end) {
    if (start.Year() == end.Year()) return 0;
    int years = end.Year() - start.Year();
    // The last year counts only once its anniversary is reached: 20 May 2000 to 19 May 2024 is 24
    // less one, 23.
    if (end.Month() < start.Month()) {
        --years;
    } else if (end.Month() == start.Month() && end.Day() < start.Day()) {
        --years;
    }
    return years;
}

int F::GetYears(int saveIndex) {
    return GetYears(SaveManager::LoadPlayerDateBirth(saveIndex), SaveManager::LoadPlayerDateCurrent(saveIndex));
}

int F::GetMonths(const DateTime& start, const DateTime& end) {
    int months = GetYears(start, end) * 12;
    int endMonth = end.Month();
    // An end month earlier in the year belongs to the year GetYears left out, so it is raised by
    // 12. From 15 November 2020 to 10 February 2022: 12 months for one year, plus 14 - 11 = 3,
    // less one for the day, makes 14.
    if (endMonth < start.Month()) endMonth += 12;
    months += endMonth - start.Month();
    if (end.Day() < start.Day()) --months;
    return months;
}

// Russian words change with the last digit except in the teens; English only tells one from more.
int F::PluralForm(int count, Language language) {
    // Tested before the language, so a negative count takes form 2 in English too.
    if (count < 0) return 2;
    if (language == Language::en) return count == 1 ? 0 : 1;
    const int lastTwo = count % 100;
    const int last = count % 10;
    // The teens go before the last digit is looked at: 12 and 112 end in 2 but take the many form,
    // while 22 takes the few form.
    if (lastTwo >= 11 && lastTwo <= 14) return 2;
    if (last == 1) return 0;
    if (last >= 2 && last <= 4) return 1;
    return 2;
}

std::string F::GetYearText(int year) { return CountText(year, kYears); }
std::string F::GetDayText(int day) { return CountText(day, kDays); }
std::string F::GetMonthText(int month) { return CountText(month, kMonths); }

std::string F::GetSignedString(char sign, int64_t value) {
    std::string text = GetString(value);
    return value > 0 ? sign + text : text;
}

std::string F::GetString(int64_t value) {
    const float amount = static_cast<float>(value);
    const float m = std::fabs(amount);
    if (m < 10'000.0F) return std::to_string(value);
    struct Band {
        float below;
        float divisor;
        int decimals;
        const char* suffix;
    };
    // Limits must rise, because the first band above the amount wins. The decimals leave at most
    // about four digits: 12,500 gives "12.5K" and 1,234,000 gives "1.234M". The band is chosen
    // before rounding, so 99,999 gives "100K".
    static constexpr Band kBands[] = {
        {100'000.0F, 1'000.0F, 2, "K"},
        {1'000'000.0F, 1'000.0F, 1, "K"},
        {10'000'000.0F, 1'000'000.0F, 3, "M"},
        {100'000'000.0F, 1'000'000.0F, 2, "M"},
        {1'000'000'000.0F, 1'000'000.0F, 1, "M"},
        {10'000'000'000.0F, 1'000'000'000.0F, 3, "B"},
        {100'000'000'000.0F, 1'000'000'000.0F, 2, "B"},
    };
    for (const Band& band : kBands) {
        if (m < band.below) return Decimals(amount / band.divisor, band.decimals) + band.suffix;
    }
    // From 100 billion up there is no larger suffix; the number before "B" just grows.
    return Decimals(amount / 1'000'000'000.0F, 1) + "B";
}

Age AgeExtension::GetAge(int age) {
    // Both limits are inclusive: 34 is still Young and 59 still Adult.
    if (age <= 34) return Age::Young;
    if (age <= 59) return Age::Adult;
    return Age::Old;
}

}  // namespace ll
