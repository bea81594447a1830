#include "catalogue/Item.h"

#include <stdexcept>

#include "catalogue/ItemsController.h"
#include "catalogue/Study.h"
#include "core/Player.h"
#include "foundation/AdSource.h"
#include "foundation/SaveManager.h"

namespace ll {
namespace {

// Whether the ad gate's counter of a pet kind, as the current life has stored it, has reached its target.
// Only pets are gated by their counter.
bool EnoughAdsFor(ItemType type) {
    constexpr int kAdsNeeded = 4;
    const auto count = [](AdSource source) { return SaveManager::LoadAdsCount(std::string(ToString(source))); };
    switch (type) {
        case ItemType::Cat: return count(AdSource::Cat) >= kAdsNeeded;
        case ItemType::Dog: return count(AdSource::Dog) >= kAdsNeeded;
        case ItemType::Parrot: return count(AdSource::Parrot) >= kAdsNeeded;
        default: return true;
    }
}

bool FirstCourseFinished() {
    const auto* controller = ItemsController::TryInstance();
    if (controller == nullptr || controller->Studies.empty()) return false;
    return controller->Studies.front()->IsComplited();
}

}  // namespace

std::string Item::CommonKey() const {
    return std::string(ToString(itemType)) + (isPremium ? "Premium" : "") + key;
}

bool Item::IsAvailableToBuy() const {
    if (isPremium) return true;
    if (itemType == ItemType::Car && !FirstCourseFinished()) return false;
    const int price = Cost() >= 1 ? Cost() : costMonth;
    if (Player::Money() < price && !ByAds) return false;
    return !ByAds || EnoughAdsFor(itemType);
}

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
