#pragma once
#include <optional>
#include <string_view>

namespace ll {

// Categories of possessions. The names are parts of save keys: spelled exactly.
enum class ItemType { Cloth = 0, Car = 1, Home = 2, Food = 3, Family = 4, Cat = 5, Dog = 6, Parrot = 7, NoAds = 8, Bundle = 9 };

std::string_view ToString(ItemType type);
std::optional<ItemType> ParseItemType(std::string_view name);

}  // namespace ll
