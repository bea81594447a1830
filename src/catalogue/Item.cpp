/*
 * Builds the key an item is stored and translated under, and ranks items of one category by power.
 */
#include "catalogue/Item.h"

#include <stdexcept>

namespace ll {

// Reached flags are saved under this key too, so changing its form loses them in existing saves.
std::string Item::CommonKey() const { return std::string(ToString(itemType)) + (isPremium ? "Premium" : "") + key; }

bool Item::Greater(const Item* item1, const Item* item2) {
    if (item1 == nullptr) return false;
    if (item2 == nullptr) return true;
    return *item1 > *item2;
}

bool operator>(const Item& item1, const Item& item2) {
    if (item1.itemType != item2.itemType) throw std::logic_error("ItemTypes are not the same!");
    return item1.power > item2.power;
}

}  // namespace ll
