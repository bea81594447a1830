#pragma once
#include "app/GameRegistration.h"
#include "engine/Engine.h"
#include "foundation/SaveManager.h"
#include "platform/DeviceClock.h"
#include "platform/MemoryPreferences.h"

namespace ll {

// The game scene of a new life on an in-memory store and a fixed clock, loaded and past its first
// frame. The life plays without the guided tutorial, whose steps would hold the clock's effects and
// dim the screen, unless guide is true.
inline void StartGameSceneForBench(bool guide = false) {
    Engine::Reset();
    Prefs::Install(std::make_unique<MemoryPreferences>());
    Clock::Install(std::make_unique<ManualClock>(DateTime::Make(2026, 3, 10)));
    RegisterGame();
    SaveManager::StartNewGame();
    if (!guide) SaveManager::SaveTutorEnabled(false);
    Engine::Get().LoadScene("Game");
    Engine::Get().Step(1.0F / 60.0F);
}

}  // namespace ll
