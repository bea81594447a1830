/*
 * Maps an item category to the possession a requirement names, and to that possession's power.
 */
#include "catalogue/Requirement.h"

#include "catalogue/Item.h"

namespace ll {

Item* Requirement::NeededItem(ItemType type) const {
    switch (type) {
        case ItemType::Cloth: return neededCloth;
        case ItemType::Car: return neededCar;
        case ItemType::Home: return neededHome;
        case ItemType::Food: return neededFood;
        case ItemType::Family: return neededFamily;
        default: return nullptr;
    }
}

float Requirement::GetNeededPower(ItemType type) const {
    // The flag wins over the pointers: a filled neededCar still gives -1 while hasRequirement is
    // false.
    if (!hasRequirement) return -1.0F;
    const Item* needed = NeededItem(type);
    return needed != nullptr ? needed->power : -1.0F;
}

}  // namespace ll
