/*
 * Turns the character enumerations into their names and back. Each enumeration has one table whose
 * positions are the enumerators' numbers; ToString indexes it and ParseEnum searches it through
 * Find, so a name written by one is read back by the other.
 */
#include "foundation/CharacterTypes.h"

#include <array>

namespace ll {
namespace {
// The names must stand in the order of the header's numbers, since position is the only link
// between them.
constexpr std::array<std::string_view, 3> kStats{"Health", "Mood", "Money"};
constexpr std::array<std::string_view, 3> kAges{"Young", "Adult", "Old"};
constexpr std::array<std::string_view, 6> kMoods{"Happy", "Default", "Neutral", "Moody", "SickOk", "SickSad"};
constexpr std::array<std::string_view, 2> kSexes{"Male", "Female"};
constexpr std::array<std::string_view, 3> kRaces{"White", "Black", "Asian"};

// The position found becomes the enumerator: "Old" stands at 2 in kAges and gives Age::Old. Case
// counts, so "old" gives nullopt.
template <class E, size_t N>
std::optional<E> Find(const std::array<std::string_view, N>& names, std::string_view name) {
    for (size_t i = 0; i < N; ++i) {
        if (names[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}
}  // namespace

// at() throws std::out_of_range for a number cast from outside the enumeration, such as 3 for an
// Age.
std::string_view ToString(Stat value) { return kStats.at(static_cast<size_t>(value)); }
std::string_view ToString(Age value) { return kAges.at(static_cast<size_t>(value)); }
std::string_view ToString(Mood value) { return kMoods.at(static_cast<size_t>(value)); }
std::string_view ToString(Sex value) { return kSexes.at(static_cast<size_t>(value)); }
std::string_view ToString(Race value) { return kRaces.at(static_cast<size_t>(value)); }

template <>
std::optional<Stat> ParseEnum<Stat>(std::string_view name) {
    return Find<Stat>(kStats, name);
}
template <>
std::optional<Age> ParseEnum<Age>(std::string_view name) {
    return Find<Age>(kAges, name);
}
template <>
std::optional<Mood> ParseEnum<Mood>(std::string_view name) {
    return Find<Mood>(kMoods, name);
}
template <>
std::optional<Sex> ParseEnum<Sex>(std::string_view name) {
    return Find<Sex>(kSexes, name);
}
template <>
std::optional<Race> ParseEnum<Race>(std::string_view name) {
    return Find<Race>(kRaces, name);
}

}  // namespace ll
