/*
 * Decides whether a boost may be used and carries the use out. Use makes all its tests before
 * changing anything, then adds the effect to health or mood, takes the cost, and saves the date
 * that Ready reads next time.
 */
#include "catalogue/QuickBoosts.h"

#include "catalogue/Jobs.h"
#include "catalogue/Quick.h"
#include "core/Player.h"
#include "foundation/SaveManager.h"
#include "foundation/Sounds.h"

namespace ll::QuickBoosts {

bool JobAllows(const Quick& quick, const Jobs& jobs) {
    if (quick.minWork <= 0) return true;
    const Work* work = jobs.Current(false);
    return work != nullptr && work->power >= quick.minWork;
}

// With a last use on day 10 and a cooldown of 5, day 15 itself is ready.
bool Ready(const Quick& quick, const DateTime& today) { return today >= quick.dateLastUse.AddDays(quick.cooldown); }

bool Use(Quick& quick, const Jobs& jobs) {
    if (!JobAllows(quick, jobs) || Player::Money() < quick.cost || !Ready(quick, Player::DateCurrent())) return false;
    Sounds::MoneySpendSound();
    const float effect = quick.GetEffectValue();
    if (quick.isHealth) {
        Player::SetHealth(Player::Health() + effect);
    } else {
        Player::SetMood(Player::Mood() + effect);
    }
    Player::AddMoney(-int64_t{quick.cost});
    quick.dateLastUse = Player::DateCurrent();
    SaveManager::SaveQuickDate(quick.CommonKey(), quick.dateLastUse);
    return true;
}

}  // namespace ll::QuickBoosts
