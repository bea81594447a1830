#pragma once
#include <array>

#include "foundation/CatalogueTypes.h"

namespace ll {

struct Item;
struct Study;
struct Work;

// What a job, a debuff or a card asks of the character. A needed possession is met by it or a better one.
struct Requirement {
    // The categories of possession a requirement can name, in the order its lines show them.
    static constexpr std::array<ItemType, 5> ItemTypes{ItemType::Cloth, ItemType::Car, ItemType::Home, ItemType::Food,
                                                       ItemType::Family};

    bool hasRequirement = false;
    Item* neededCloth = nullptr;
    Item* neededCar = nullptr;
    Item* neededHome = nullptr;
    Item* neededFood = nullptr;
    Item* neededFamily = nullptr;
    Study* neededStudy = nullptr;
    // With neededWorkExp -1: this job or a better one is held; otherwise months worked in it.
    Work* neededWork = nullptr;
    int neededWorkExp = -1;
    int neededHealth = -1;
    int neededMood = -1;
    int neededMoney = -1;

    // The needed possession of a category among cloth, car, home, food and family; none otherwise.
    Item* NeededItem(ItemType type) const;
    // The power of the needed possession of that category; -1 when none is needed.
    float GetNeededPower(ItemType type) const;
    void CopyFrom(const Requirement& other) { *this = other; }
    void Clear() { *this = Requirement{}; }
};

}  // namespace ll
