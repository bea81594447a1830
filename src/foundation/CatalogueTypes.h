#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace ll {

// Categories of possessions. The names are parts of save keys: spelled exactly.
enum class ItemType { Cloth = 0, Car = 1, Home = 2, Food = 3, Family = 4, Cat = 5, Dog = 6, Parrot = 7, NoAds = 8, Bundle = 9 };

// Every category a character can own, in list and save order.
inline constexpr std::array<ItemType, 8> PossessionTypes{ItemType::Cloth,  ItemType::Car, ItemType::Home, ItemType::Food,
                                                         ItemType::Family, ItemType::Cat, ItemType::Dog,  ItemType::Parrot};
// The basic upkeep of a life: what a bankruptcy takes away and a revival gives back.
inline constexpr std::array<ItemType, 4> BasicPossessionTypes{ItemType::Cloth, ItemType::Car, ItemType::Home, ItemType::Food};

// The sections of the career; s0 stands for no job and sF has no jobs.
enum class WorkSection { s0 = -1, s1 = 0, s2 = 1, s3 = 2, s4 = 3, s5 = 4, s6 = 5, s7 = 6, sF = 7 };

std::string_view ToString(ItemType type);
std::optional<ItemType> ParseItemType(std::string_view name);
std::string_view ToString(WorkSection section);
std::optional<WorkSection> ParseWorkSection(std::string_view name);

}  // namespace ll
