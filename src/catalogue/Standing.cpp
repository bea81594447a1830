/*
 * Tests one requirement against a life's holdings, health, mood and money, and gathers those
 * values for the life being played. The gathered standing carries AdsStillMissing as a function
 * pointer, so the ad counters are read when a rule calls it, not when the standing is made.
 */
#include "catalogue/Standing.h"

#include "catalogue/Holdings.h"
#include "catalogue/ItemsController.h"
#include "catalogue/Requirement.h"
#include "core/Player.h"
#include "monetisation/AdsController.h"

namespace ll {

namespace {

int AdsStillMissing(ItemType type) {
    switch (type) {
        case ItemType::Cat: return AdsController::CatAdsMax - AdsController::CatAds();
        case ItemType::Dog: return AdsController::DogAdsMax - AdsController::DogAds();
        case ItemType::Parrot: return AdsController::ParrotAdsMax - AdsController::ParrotAds();
        default: return 0;
    }
}

}  // namespace

bool Standing::Meets(const Requirement& requirement, bool orBetter) const {
    // With the flag off the other fields are not looked at, so such a requirement is met even with
    // no money or health.
    if (!requirement.hasRequirement) return true;
    if (!holdings.Meets(requirement, orBetter)) return false;
    return health >= static_cast<float>(requirement.neededHealth) && mood >= static_cast<float>(requirement.neededMood) &&
           money >= requirement.neededMoney;
}

Standing Standing::Now() {
    return {.holdings = ItemsController::Now(),
            .money = Player::Money(),
            .health = Player::Health(),
            .mood = Player::Mood(),
            .today = Player::DateCurrent(),
            .adsMissing = AdsStillMissing};
}

}  // namespace ll
