#include "catalogue/Availability.h"

#include <algorithm>

#include "catalogue/Item.h"
#include "catalogue/ItemsController.h"
#include "catalogue/Quick.h"
#include "catalogue/Requirement.h"
#include "catalogue/Study.h"
#include "catalogue/Work.h"
#include "core/Player.h"
#include "monetisation/AdsController.h"

namespace ll {
namespace {

using Why = Availability::Why;

Availability Because(Why why) { return Availability{why}; }

Availability MoneyShort(int64_t price) {
    Availability answer{Why::Money};
    answer.amount = price - Player::Money();
    return answer;
}

// How many more ads earn the pet of a category; 0 for a category no ads gate.
int AdsMissing(ItemType type) {
    switch (type) {
        case ItemType::Cat: return AdsController::CatAdsMax - AdsController::CatAds();
        case ItemType::Dog: return AdsController::DogAdsMax - AdsController::DogAds();
        case ItemType::Parrot: return AdsController::ParrotAdsMax - AdsController::ParrotAds();
        default: return 0;
    }
}

// A family grows one step at a time: the one just below the asked one must be current first.
const Item* FamilyStepBefore(const Item& family) {
    const Item* current = ItemsController::CurrentFamily();
    const float currentPower = current != nullptr ? current->power : 0.0F;
    if (family.power - currentPower <= 1.0F || !ItemsController::Exists()) return nullptr;
    const std::vector<Item*>& families = ItemsController::Instance().Families;
    const auto it = std::find(families.begin(), families.end(), &family);
    return it != families.begin() && it != families.end() ? *(it - 1) : nullptr;
}

// The first job of the career that is good enough for a quick boost.
const Work* FirstJobOfPower(int power) {
    if (!ItemsController::Exists()) return nullptr;
    for (const Work* work : ItemsController::Instance().Works) {
        if (work->power >= power) return work;
    }
    return nullptr;
}

}  // namespace

Availability Availability::Of(const Requirement& requirement) {
    if (!requirement.hasRequirement) return {};
    for (const ItemType type : Requirement::ItemTypes) {
        const Item* needed = requirement.NeededItem(type);
        if (needed != nullptr && !ItemsController::CheckItem(needed, true)) {
            Availability answer{Why::Possession};
            answer.item = needed;
            return answer;
        }
    }
    if (requirement.neededStudy != nullptr && !requirement.neededStudy->IsComplited()) {
        Availability answer{Why::Course};
        answer.study = requirement.neededStudy;
        return answer;
    }
    if (const Work* needed = requirement.neededWork) {
        if (requirement.neededWorkExp < 0 && !ItemsController::CheckWork(needed, true)) {
            Availability answer{Why::Job};
            answer.work = needed;
            return answer;
        }
        if (requirement.neededWorkExp >= 0 && needed->exp < requirement.neededWorkExp) {
            Availability answer{Why::JobMonths};
            answer.work = needed;
            answer.amount = requirement.neededWorkExp - std::max(needed->exp, 0);
            return answer;
        }
    }
    if (requirement.neededHealth != -1 && Player::Health() < static_cast<float>(requirement.neededHealth)) {
        Availability answer{Why::Health};
        answer.amount = requirement.neededHealth;
        return answer;
    }
    if (requirement.neededMood != -1 && Player::Mood() < static_cast<float>(requirement.neededMood)) {
        Availability answer{Why::Mood};
        answer.amount = requirement.neededMood;
        return answer;
    }
    if (requirement.neededMoney != -1 && Player::Money() < requirement.neededMoney) return MoneyShort(requirement.neededMoney);
    return {};
}

Availability Availability::Of(const Item& item) {
    if (ItemsController::CheckItem(&item, false)) return Because(Why::Current);
    // An offer is got through the shop, never for money.
    if (item.isPremium) return {};
    if (item.itemType == ItemType::Family && Item::Greater(ItemsController::CurrentFamily(), &item)) return Because(Why::Behind);
    if (const Item* step = item.itemType == ItemType::Family ? FamilyStepBefore(item) : nullptr) {
        Availability answer{Why::Possession};
        answer.item = step;
        return answer;
    }
    if (item.itemType == ItemType::Car && ItemsController::Exists() && !ItemsController::Instance().Studies.empty()) {
        const Study* driving = ItemsController::Instance().Studies.front();
        if (!driving->IsComplited()) {
            Availability answer{Why::Course};
            answer.study = driving;
            return answer;
        }
    }
    if (item.ByAds) {
        if (const int missing = AdsMissing(item.itemType); missing > 0) {
            Availability answer{Why::Ads};
            answer.amount = missing;
            return answer;
        }
    }
    // The price is paid at once and the first month's upkeep must be there too.
    const int64_t price = std::max(item.Cost(), item.costMonth);
    if (Player::Money() < price) return MoneyShort(price);
    return {};
}

Availability Availability::Of(const Work& work) {
    if (ItemsController::GetCurrentWork(work.isAdditional) == &work) return Because(Why::Current);
    if (ItemsController::CheckWork(&work, true)) return Because(Why::Behind);
    return Of(work.requirement);
}

Availability Availability::Of(const Study& study) {
    if (study.isPremium) return study.exp == -1 ? Availability{} : Because(Why::Behind);
    if (study.IsComplited()) return Because(Why::Behind);
    if (ItemsController::CheckStudy(&study, false)) return Because(Why::Current);
    if (study.neededStudy != nullptr && !study.neededStudy->IsComplited()) {
        Availability answer{Why::Course};
        answer.study = study.neededStudy;
        return answer;
    }
    if (ItemsController::CurrentStudy1() != nullptr && ItemsController::CurrentStudy2() != nullptr) return Because(Why::Slots);
    if (Player::Money() < study.costMonth) return MoneyShort(study.costMonth);
    return {};
}

Availability Availability::Of(const Quick& quick) {
    if (!ItemsController::QuickJobConditionMet(quick)) {
        Availability answer{Why::Job};
        answer.work = FirstJobOfPower(quick.minWork);
        return answer;
    }
    if (!ItemsController::IsQuickReady(quick)) {
        Availability answer{Why::Cooldown};
        const double left = (quick.dateLastUse.AddDays(quick.cooldown) - Player::DateCurrent()).TotalDays();
        answer.amount = static_cast<int64_t>(left) + 1;
        return answer;
    }
    if (Player::Money() < quick.cost) return MoneyShort(quick.cost);
    return {};
}

}  // namespace ll
