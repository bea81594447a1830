/*
 * Converts item types to names and back through one table indexed by the enum's value, so its
 * order must follow the enum.
 */
#include "catalogue/CatalogueTypes.h"

#include <array>

namespace ll {
namespace {
constexpr std::array<std::string_view, 10> kItemTypes{"Cloth", "Car", "Home", "Food", "Family",
                                                       "Cat",   "Dog", "Parrot", "NoAds", "Bundle"};
}

// A value outside the table throws std::out_of_range.
std::string_view ToString(ItemType type) { return kItemTypes.at(static_cast<size_t>(type)); }

std::optional<ItemType> ParseItemType(std::string_view name) {
    for (size_t i = 0; i < kItemTypes.size(); ++i) {
        if (kItemTypes[i] == name) return static_cast<ItemType>(i);
    }
    return std::nullopt;
}

}  // namespace ll
