/*
 * Steps through a cycle held in phase, so each call depends on the one before; without a debuff of
 * the stat the usual remarks simply repeat.
 */
#include "phone/PhrazeChoice.h"

#include <algorithm>

#include "catalogue/Debaff.h"

namespace ll {

PhrazeChoice::Remark PhrazeChoice::Next(const std::vector<const Debaff*>& active, const std::function<std::string(Stat)>& usual) {
    if (phase == PhrasePhase::Debuff) {
        const bool health = stat == Stat::Health;
        const auto reason =
            std::find_if(active.begin(), active.end(), [health](const Debaff* debuff) { return debuff->forHealth == health; });
        if (reason != active.end()) {
            phase = PhrasePhase::Debuff2;
            return {(*reason)->messageKey, true, *reason};
        }
    } else if (phase == PhrasePhase::Debuff2) {
        // The active debuffs are not looked at again, so this line follows the reason even if that
        // debuff has just ended.
        phase = PhrasePhase::Usual;
        return {stat == Stat::Mood ? moodDropFasterKey : healthDropFasterKey, true};
    }
    phase = PhrasePhase::Debuff;
    return {usual(stat), false};
}

}  // namespace ll
