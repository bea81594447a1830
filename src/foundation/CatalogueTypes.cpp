/*
 * Turns item types and work sections into their names and back, by position in tables that must
 * keep the order of the enums.
 */
#include "foundation/CatalogueTypes.h"

#include <array>

namespace ll {
namespace {
constexpr std::array<std::string_view, 10> kItemTypes{"Cloth", "Car", "Home",   "Food",  "Family",
                                                      "Cat",   "Dog", "Parrot", "NoAds", "Bundle"};
// Indexed by section value + 1, so that s0 (-1) comes first.
constexpr std::array<std::string_view, 9> kWorkSections{"s0", "s1", "s2", "s3", "s4", "s5", "s6", "s7", "sF"};
}  // namespace

// A value outside the table throws std::out_of_range.
std::string_view ToString(ItemType type) { return kItemTypes.at(static_cast<size_t>(type)); }

// Matches the whole name, case included; an unknown one gives nullopt.
std::optional<ItemType> ParseItemType(std::string_view name) {
    for (size_t i = 0; i < kItemTypes.size(); ++i) {
        if (kItemTypes[i] == name) return static_cast<ItemType>(i);
    }
    return std::nullopt;
}

// s0 is -1 and reads entry 0; sF is 7 and reads entry 8.
std::string_view ToString(WorkSection section) { return kWorkSections.at(static_cast<size_t>(section) + 1); }

std::optional<WorkSection> ParseWorkSection(std::string_view name) {
    for (size_t i = 0; i < kWorkSections.size(); ++i) {
        if (kWorkSections[i] == name) return static_cast<WorkSection>(static_cast<int>(i) - 1);
    }
    return std::nullopt;
}

}  // namespace ll
