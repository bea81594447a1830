/*
 * Keeps which item is current in each category and answers what it meets, what it costs each month
 * and what a replaced car brings back. One position per category is stored under the ItemType
 * value; only Assign and Restore write it, and Current turns it into a record or none. MonthlyCost
 * is the one question that also needs the jobs held.
 */
#include "catalogue/Possessions.h"

#include <stdexcept>
#include <string>

#include "catalogue/Jobs.h"
#include "catalogue/ListPositions.h"
#include "catalogue/Requirement.h"

namespace ll {

namespace {

bool Owned(ItemType type) { return type != ItemType::NoAds && type != ItemType::Bundle; }

}  // namespace

Item* Possessions::Current(ItemType type) const {
    // The type is tested first, so no list or position is looked up for NoAds and Bundle.
    return Owned(type) ? ListPositions::At(lists_.ItemsOf(type), Index(type)) : nullptr;
}

bool Possessions::Check(const Item* item, bool orBetter) const {
    if (item == nullptr) return false;
    const Item* current = Current(item->itemType);
    if (current == item) return true;
    // Greater is asked even when nothing is current, so its first argument may be null.
    return orBetter && Item::Greater(current, item);
}

// Looks at possessions alone: a needed study, job, health, mood or money is not tested here. A
// requirement naming no possession is met.
bool Possessions::CheckNeeded(const Requirement& requirement, bool orBetter) const {
    for (const ItemType type : Requirement::ItemTypes) {
        if (const Item* needed = requirement.NeededItem(type); needed != nullptr && !Check(needed, orBetter)) return false;
    }
    return true;
}

Item* Possessions::GrantedBy(const ProductData& product) const {
    for (const ItemType type : {ItemType::Cloth, ItemType::Car, ItemType::Cat, ItemType::Dog}) {
        for (Item* item : lists_.ItemsOf(type)) {
            // Matched by address, so a copy of the product's data finds nothing.
            if (item->productData == &product) return item;
        }
    }
    return nullptr;
}

int Possessions::PetPower(ItemType type) const {
    if (type != ItemType::Cat && type != ItemType::Dog) return 0;
    const Item* pet = Current(type);
    return pet != nullptr ? static_cast<int>(pet->power) : 0;
}

int Possessions::LastReachedIndex(ItemType type) const {
    if (!Owned(type)) throw std::out_of_range("itemType: " + std::string(ToString(type)) + " has no possessions");
    const auto& list = lists_.ItemsOf(type);
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        if (list[static_cast<size_t>(i)]->isReached) return i;
    }
    return -1;
}

int Possessions::MonthlyCost(const Item* item, const Jobs& jobs) {
    if (item == nullptr) return 0;
    if (!item->isPremium) return item->costMonth;
    if (item->itemType != ItemType::Cloth && item->itemType != ItemType::Car) return item->costMonth;
    for (const Work* work : {jobs.Current(true), jobs.Current(false)}) {
        if (work == nullptr || !work->requirement.hasRequirement) continue;
        // A job that names nothing in this category passes the question on. If the side job asks
        // only for a car, a premium cloth costs what the main job's cloth would; if neither job
        // names one, it costs 0.
        if (const Item* needed = work->requirement.NeededItem(item->itemType)) return needed->costMonth;
    }
    return 0;
}

std::optional<int64_t> Possessions::Assign(ItemType type, const Item* item) {
    const int index = ListPositions::IndexOf(lists_.ItemsOf(type), item);
    std::optional<int64_t> refund;
    // The old car must be read before its position is overwritten below. Assigning the car already
    // held gives no refund.
    if (type == ItemType::Car && index != Index(type)) {
        if (const Item* old = Current(ItemType::Car)) refund = old->Cost() / 2;
    }
    indexes_.at(static_cast<size_t>(type)) = index;
    return refund;
}

std::string Possessions::NameKeyAt(const std::string& type, int index) {
    const int n = index + 1;
    // Positions count from 0 and names from 1, in two digits: "Car" at 4 gives "Car05Name", while
    // 17 is caught below as "CarPremium2Name".
    const std::string digits = std::to_string(n / 10) + std::to_string(n % 10);
    if (type == "Cloth" && (index == 11 || index == 12)) return "ClothPremium" + std::to_string(index - 10) + "Name";
    if (type == "Car" && (index == 16 || index == 17)) return "CarPremium" + std::to_string(index - 15) + "Name";
    if (type == "Parrot") return "Parrot";
    if ((type == "Cat" || type == "Dog") && index == 0) return type + "1Name";
    if ((type == "Cat" || type == "Dog") && index == 1) return type + "Premium1Name";
    return type + digits + "Name";
}

void Possessions::Restore(ItemType type, int index) {
    indexes_.at(static_cast<size_t>(type)) = ListPositions::Fitting(lists_.ItemsOf(type), index);
}

}  // namespace ll
