/*
 * Decides whether a job can be taken by testing its requirement part by part and stopping at the
 * first one that fails.
 */
#include "catalogue/Work.h"

#include "catalogue/ItemsController.h"
#include "catalogue/Study.h"
#include "core/Player.h"

namespace ll {

bool Work::GetIsAffordable() const {
    const Requirement& r = requirement;
    if (!r.hasRequirement) return true;
    if (!ItemsController::CheckNeededItems(r, true)) return false;
    if (r.neededStudy != nullptr && !r.neededStudy->IsComplited()) return false;
    // Experience starts at -1, so even a neededWorkExp of 0 refuses when that job was never taken.
    if (r.neededWork != nullptr && r.neededWorkExp >= 0 && r.neededWork->exp < r.neededWorkExp) return false;
    if (r.neededHealth != -1 && Player::Health() < static_cast<float>(r.neededHealth)) return false;
    if (r.neededMood != -1 && Player::Mood() < static_cast<float>(r.neededMood)) return false;
    if (r.neededMoney != -1 && Player::Money() < r.neededMoney) return false;
    return true;
}

}  // namespace ll
