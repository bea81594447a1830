/*
 * Picks a boost's strength from its levels by job power.
 */
#include "catalogue/Quick.h"

#include <cmath>

#include "catalogue/ItemsController.h"

namespace ll {

float Quick::GetEffectValue() const {
    const int best = ItemsController::Instance().WorkMaxPower();
    // Stays the answer when every level asks for more power; the list must not be empty.
    const EffectLevel* level = &effectLevels.back();
    for (auto it = effectLevels.rbegin(); it != effectLevels.rend(); ++it) {
        if (it->workPower <= best) {
            level = &*it;
            break;
        }
    }
    return std::floor(level->effect * 100.0F) / 100.0F;
}

}  // namespace ll
