/*
 * Translates list positions of the earlier save format into the key store's names. Goals, clothes,
 * cars and jobs are looked up in tables of position ranges, each giving a prefix, a shift for the
 * number and its format; homes, food, families, courses and quick boosts are simply counted from
 * 1. Contacts come from a plain list. The names are storage keys, so changing a row sends old
 * progress to another entry.
 */
#include "saves/SaveMigrationTables.h"

#include <array>
#include <cstdio>
#include <span>

namespace ll::LegacyPositions {
namespace {

enum class Number { None, Plain, TwoDigits };

// Positions first..last are named prefix + (position + offset) + suffix.
struct Range {
    // Both ends are inclusive.
    int first;
    int last;
    const char* prefix;
    int offset = 0;
    Number number = Number::None;
    const char* suffix = "";
};

// Two digits are a minimum width: 7 gives "07" and 12 gives "12". The buffer holds any int, sign
// included.
std::string NumberText(int value, Number number) {
    if (number == Number::None) return "";
    char text[16];
    std::snprintf(text, sizeof text, number == Number::TwoDigits ? "%02d" : "%d", value);
    return text;
}

// The first range that contains the position wins. A negative position, or one past the last row,
// gives the beyond text.
std::string Name(std::span<const Range> table, int position, const std::string& beyond) {
    for (const Range& range : table) {
        if (position >= range.first && position <= range.last) {
            return range.prefix + NumberText(position + range.offset, range.number) + range.suffix;
        }
    }
    return beyond;
}

// The first two positions are out of line with the rest: the seventh job goal comes first, and
// positions 2 to 7 give "GoalWork1Max" to "GoalWork6Max". From there each group restarts at 1, so
// position 23 is 23 - 7, "GoalHome16".
constexpr Range kGoals[] = {
    {0, 0, "GoalWork7Max"},
    {1, 1, "GoalWorkFirst"},
    {2, 7, "GoalWork", -1, Number::Plain, "Max"},
    {8, 23, "GoalHome", -7, Number::TwoDigits},
    {24, 34, "GoalCloth", -23, Number::TwoDigits},
    {35, 46, "GoalFood", -34, Number::TwoDigits},
    {47, 51, "GoalFamily", -46, Number::TwoDigits},
    {52, 65, "GoalStudy", -51, Number::TwoDigits},
    {66, 81, "GoalCar", -65, Number::TwoDigits},
    {82, 87, "GoalSlot", -81, Number::Plain},
    {88, 93, "GoalRoulette", -87, Number::Plain},
};

// The premium rows restart the count without padding: position 10 is "Cloth11", position 11 is
// "ClothPremium1".
constexpr Range kClothes[] = {{0, 10, "Cloth", 1, Number::TwoDigits}, {11, 12, "ClothPremium", -10, Number::Plain}};
constexpr Range kCars[] = {{0, 15, "Car", 1, Number::TwoDigits}, {16, 17, "CarPremium", -15, Number::Plain}};

// The prefix already ends in digits and one more is appended: position 44 is 44 - 35 = 9, giving
// "Work709".
constexpr Range kWorks[] = {
    {0, 5, "Work10", 1, Number::Plain},     {6, 10, "Work20", -5, Number::Plain},   {11, 15, "Work30", -10, Number::Plain},
    {16, 23, "Work40", -15, Number::Plain}, {24, 31, "Work50", -23, Number::Plain}, {32, 35, "Work60", -31, Number::Plain},
    {36, 44, "Work70", -35, Number::Plain},
};

constexpr Range kWorksAdditional[] = {
    {0, 3, "Work11", 1, Number::Plain},
    {4, 8, "Work51", -3, Number::Plain},
    {9, 16, "Work61", -8, Number::Plain},
};

// The index is the position in the record, so the order must not change.
constexpr std::array<const char*, 15> kContacts{"Darling", "Mike",      "Bank",   "Doctor",    "Police",
                                                "Mother",  "Lottery01", "Roger",  "Abubadbul", "Anton",
                                                "John",    "Client01",  "Boss01", "Client02",  "Boss02"};

// Every position, numbered from 1 with two digits.
std::string Numbered(const std::string& prefix, int position) { return prefix + NumberText(position + 1, Number::TwoDigits); }

}  // namespace

std::string Goal(int position) { return Name(kGoals, position, ""); }

std::string Possession(const std::string& category, int position) {
    if (category == "Cloth") return Name(kClothes, position, "");
    if (category == "Car") return Name(kCars, position, "");
    // No upper limit here, and the category is not checked.
    return Numbered(category, position);
}

std::string Work(int position) { return Name(kWorks, position, "Work"); }
std::string WorkAdditional(int position) { return Name(kWorksAdditional, position, "Work"); }
std::string Study(int position) { return Numbered("Study", position); }
std::string Quick(const std::string& kind, int position) { return Numbered(kind, position); }

std::optional<std::string> Contact(int position) {
    // Tested before the cast below, which would turn a negative position into a huge index.
    if (position < 0 || position >= static_cast<int>(kContacts.size())) return std::nullopt;
    return kContacts[static_cast<size_t>(position)];
}

}  // namespace ll::LegacyPositions
