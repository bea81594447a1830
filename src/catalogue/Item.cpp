#include "catalogue/Item.h"

#include <stdexcept>

#include "catalogue/ItemsController.h"
#include "catalogue/Study.h"
#include "core/Player.h"
#include "monetisation/AdsController.h"

namespace ll {
namespace {

// Only pets are gated by their ad counter.
bool EnoughAdsFor(ItemType type) {
    switch (type) {
        case ItemType::Cat: return AdsController::CatAds() >= AdsController::CatAdsMax;
        case ItemType::Dog: return AdsController::DogAds() >= AdsController::DogAdsMax;
        case ItemType::Parrot: return AdsController::ParrotAds() >= AdsController::ParrotAdsMax;
        default: return true;
    }
}

bool FirstCourseFinished() {
    const auto* controller = ItemsController::TryInstance();
    if (controller == nullptr || controller->Studies.empty()) return false;
    return controller->Studies.front()->IsComplited();
}

}  // namespace

std::string Item::CommonKey() const { return std::string(ToString(itemType)) + (isPremium ? "Premium" : "") + key; }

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
