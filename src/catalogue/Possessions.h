#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "catalogue/Catalogue.h"
#include "foundation/CatalogueTypes.h"

namespace ll {

class Jobs;
struct ProductData;
struct Requirement;

// The possession current in each category, by its position in the designer list. Plain: it holds
// the choice and answers about it; saving, messages and events are the controller's.
class Possessions {
public:
    explicit Possessions(const CatalogueLists& lists) : lists_(lists) {}

    Item* Current(ItemType type) const;
    // Whether `item` is current, or (with orBetter) beaten by the current one of its kind.
    bool Check(const Item* item, bool orBetter) const;
    // Every needed cloth, car, home, food and family is current (or, with orBetter, beaten by the current one).
    bool CheckNeeded(const Requirement& requirement, bool orBetter) const;
    // The premium cloth, car, cat or dog an offer grants, in that order; none for another offer.
    Item* GrantedBy(const ProductData& product) const;
    // The power of the current cat or dog: 0 without one, else 1 or 2.
    int PetPower(ItemType type) const;
    // The highest position of the category whose possession was ever current; -1 for none.
    // Raises std::out_of_range naming "itemType" for NoAds and Bundle.
    int LastReachedIndex(ItemType type) const;
    // The upkeep charged each month; a premium cloth or car costs what the one the job asks for
    // would cost, the side job's first.
    static int MonthlyCost(const Item* item, const Jobs& jobs);
    // The name key of a category's list position ("Cloth", 11: "ClothPremium1Name"), where only
    // saved positions are known.
    static std::string NameKeyAt(const std::string& type, int index);

    // Makes `item` (or none) the current one of its kind, and answers the money a replaced car is
    // sold back for: half its price, on every kind of loss or replacement; none when no car went.
    std::optional<int64_t> Assign(ItemType type, const Item* item);
    // The stored position of a category; one that no longer fits its list counts as none.
    void Restore(ItemType type, int index);
    int Index(ItemType type) const { return indexes_.at(static_cast<size_t>(type)); }

private:
    const CatalogueLists& lists_;
    std::array<int, PossessionTypes.size()> indexes_{-1, -1, -1, -1, -1, -1, -1, -1};
};

}  // namespace ll
