#include "saves/GameOver.h"

#include "core/TimeController.h"
#include "platform/RandomSource.h"
#include "publisher/AnalyticsAdapter.h"
#include "saves/SaveManager.h"

namespace ll {

void GameOver::Die(DeathType type) {
    if (deathShown_) return;
    deathShown_ = true;
    deathType_ = type;
    AnalyticsAdapter::LogCharacterDeath(type);
    TimeController::SetGameOver(true);
    SaveManager::SaveDeathType(static_cast<int>(type));
    SaveManager::SaveDeathSubtype(Random::Range(1, 4));
}

void GameOver::ShowWarning(Stat) { TimeController::SetWarning(true); }

}  // namespace ll
