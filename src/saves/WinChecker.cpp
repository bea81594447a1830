/*
 * Ends the life as won when a job change makes the current job the catalogue record found under
 * lastWorkKey: it writes the ending to the save, pauses time and loads the menu.
 */
#include "saves/WinChecker.h"

#include "catalogue/ItemsController.h"
#include "core/TimeController.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/DeathType.h"
#include "foundation/SaveManager.h"
#include "platform/RandomSource.h"

namespace ll {

void WinChecker::OnEnable() {
    if (lastWork == nullptr) {
        lastWork = ItemsController::Instance().Records().FindWork(lastWorkKey);
        if (lastWork == nullptr) Log::Error("WinChecker: the catalogue has no job '" + lastWorkKey + "'; the life cannot be won");
    }
    Listen(ItemsController::WorkChanged, [this] { CkeckWin(); });
}

void WinChecker::CkeckWin() {
    // Records are compared by pointer. Without the null test, a job that was not found would match
    // a null current job and win at once.
    if (lastWork != nullptr && ItemsController::CurrentWork() == lastWork) Win();
}

void WinChecker::Win() {
    // The three saves come before LifeWon is raised, so its listeners run with the ending already
    // recorded.
    SaveManager::SaveRevivalable(false);
    SaveManager::SaveDeathSubtype(Random::Range(1, 4));
    SaveManager::SaveDeathType(static_cast<int>(DeathType::Win));
    TimeController::SetPause(true);
    LifeWon.Raise();
    // Straight to the menu: a victory does not wait for the scene fade.
    Engine::Get().LoadScene("Menu");
}

}  // namespace ll
