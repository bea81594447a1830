/*
 * Decides whether something in the catalogue can be got or used by a given life, and otherwise
 * names one obstacle. Each overload is a chain of checks that returns at the first failure, so the
 * order of the checks decides which reason the player sees; a default answer means nothing is in
 * the way. Jobs end in the check of their requirement, while items, courses and quick boosts end
 * in a check of money. Nothing here changes the life it is given.
 */
#include "catalogue/Availability.h"

#include <algorithm>

#include "catalogue/Holdings.h"
#include "catalogue/Item.h"
#include "catalogue/QuickBoosts.h"
#include "catalogue/Requirement.h"

namespace ll {
namespace {

using Why = Availability::Why;

Availability Because(Why why) { return Availability{why}; }

// Callers come here only when the money is below the price, so the amount is positive: a price of
// 500 with 380 in hand gives 120.
Availability MoneyShort(int64_t price, const Standing& life) {
    Availability answer{Why::Money};
    answer.amount = price - life.money;
    return answer;
}

// A family grows one step at a time: the one just below the asked one must be current first.
const Item* FamilyStepBefore(const Item& family, const Standing& life) {
    const Item* current = life.holdings.possessions.Current(ItemType::Family);
    const float currentPower = current != nullptr ? current->power : 0.0F;
    // Having no family counts as power 0. From power 1, asking for 2 is a gap of 1 and passes,
    // while asking for 3 names the entry listed just before it.
    if (family.power - currentPower <= 1.0F) return nullptr;
    const std::vector<Item*>& families = life.holdings.lists.Families;
    // The search compares addresses, so the family must be the catalogue's own object and not a
    // copy. The first entry, or one not found, has no step before it.
    const auto it = std::find(families.begin(), families.end(), &family);
    return it != families.begin() && it != families.end() ? *(it - 1) : nullptr;
}

// The first job of the career that is good enough for a quick boost.
const Work* FirstJobOfPower(int power, const Standing& life) {
    // First means first in list order, not the weakest that would do. When no job qualifies, the
    // caller's answer still says Job but carries no work.
    for (const Work* work : life.holdings.lists.Works) {
        if (work->power >= power) return work;
    }
    return nullptr;
}

}  // namespace

Availability Availability::Of(const Requirement& requirement, const Standing& life) {
    if (!requirement.hasRequirement) return {};
    for (const ItemType type : Requirement::ItemTypes) {
        const Item* needed = requirement.NeededItem(type);
        if (needed != nullptr && !life.holdings.possessions.Check(needed, true)) {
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
        // A negative neededWorkExp asks for the job to be held now; zero or more asks for months
        // worked in it, whether or not it is still held.
        if (requirement.neededWorkExp < 0 && !life.holdings.jobs.Check(needed, true)) {
            Availability answer{Why::Job};
            answer.work = needed;
            return answer;
        }
        if (requirement.neededWorkExp >= 0 && needed->exp < requirement.neededWorkExp) {
            Availability answer{Why::JobMonths};
            answer.work = needed;
            // A negative exp counts as no months: 6 needed with exp -1 gives 6, not 7, and with
            // exp 4 gives 2.
            answer.amount = requirement.neededWorkExp - std::max(needed->exp, 0);
            return answer;
        }
    }
    // -1 means no demand. The amount here and for mood is the level to reach, whereas for money it
    // is the shortfall.
    if (requirement.neededHealth != -1 && life.health < static_cast<float>(requirement.neededHealth)) {
        Availability answer{Why::Health};
        answer.amount = requirement.neededHealth;
        return answer;
    }
    if (requirement.neededMood != -1 && life.mood < static_cast<float>(requirement.neededMood)) {
        Availability answer{Why::Mood};
        answer.amount = requirement.neededMood;
        return answer;
    }
    if (requirement.neededMoney != -1 && life.money < requirement.neededMoney) return MoneyShort(requirement.neededMoney, life);
    return {};
}

Availability Availability::Of(const Item& item, const Standing& life) {
    const Possessions& held = life.holdings.possessions;
    if (held.Check(&item, false)) return Because(Why::Current);
    // An offer is got through the shop, never for money.
    if (item.isPremium) return {};
    // Only families are ever left behind; a lesser item of another type goes on to the checks
    // below.
    if (item.itemType == ItemType::Family && Item::Greater(held.Current(ItemType::Family), &item)) return Because(Why::Behind);
    if (const Item* step = item.itemType == ItemType::Family ? FamilyStepBefore(item, life) : nullptr) {
        Availability answer{Why::Possession};
        answer.item = step;
        return answer;
    }
    // Cars wait for the first course, the driving one.
    if (item.itemType == ItemType::Car && !life.holdings.lists.Studies.empty()) {
        const Study* driving = life.holdings.lists.Studies.front();
        if (!driving->IsComplited()) {
            Availability answer{Why::Course};
            answer.study = driving;
            return answer;
        }
    }
    // Having watched enough ads does not end the matter: the item still has to pass the price
    // check.
    if (item.ByAds) {
        if (const int missing = life.adsMissing(item.itemType); missing > 0) {
            Availability answer{Why::Ads};
            answer.amount = missing;
            return answer;
        }
    }
    // The price is paid at once and the first month's upkeep must be there too.
    const int64_t price = std::max(item.Cost(), item.costMonth);
    // The larger of the two sums is asked, not their total: a cost of 300 with upkeep of 500 and
    // 400 in hand falls short by 100.
    if (life.money < price) return MoneyShort(price, life);
    return {};
}

Availability Availability::Of(const Work& work, const Standing& life) {
    // This must come before the Behind check, which accepts the job itself as well as a better
    // one.
    if (life.holdings.jobs.Current(work.isAdditional) == &work) return Because(Why::Current);
    if (life.holdings.jobs.Check(&work, true)) return Because(Why::Behind);
    return Of(work.requirement, life);
}

Availability Availability::Of(const Study& study, const Standing& life) {
    const Courses& courses = life.holdings.courses;
    // Premium courses are settled here, before slots and money, so neither can block them.
    if (study.isPremium) return study.exp == -1 ? Availability{} : Because(Why::Behind);
    if (study.IsComplited()) return Because(Why::Behind);
    if (courses.Check(&study, false)) return Because(Why::Current);
    if (study.neededStudy != nullptr && !study.neededStudy->IsComplited()) {
        Availability answer{Why::Course};
        answer.study = study.neededStudy;
        return answer;
    }
    if (courses.Current(0) != nullptr && courses.Current(1) != nullptr) return Because(Why::Slots);
    if (life.money < study.costMonth) return MoneyShort(study.costMonth, life);
    return {};
}

Availability Availability::Of(const Quick& quick, const Standing& life) {
    if (!QuickBoosts::JobAllows(quick, life.holdings.jobs)) {
        Availability answer{Why::Job};
        answer.work = FirstJobOfPower(quick.minWork, life);
        return answer;
    }
    if (!QuickBoosts::Ready(quick, life.today)) {
        Availability answer{Why::Cooldown};
        // The part day is dropped and one added, so 2.4 days left reads as 3 and half a day as 1,
        // not 0.
        const double left = (quick.dateLastUse.AddDays(quick.cooldown) - life.today).TotalDays();
        answer.amount = static_cast<int64_t>(left) + 1;
        return answer;
    }
    if (life.money < quick.cost) return MoneyShort(quick.cost, life);
    return {};
}

}  // namespace ll
