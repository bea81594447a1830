#pragma once
#include "app/GameRegistration.h"
#include "engine/Engine.h"
#include "foundation/SaveManager.h"
#include "platform/DeviceClock.h"
#include "platform/MemoryPreferences.h"
#include "shell/SubTab.h"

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

// The game screens the frame benchmarks draw, in the desktop's and the browser's.
enum class GameView { LifePage, ClothesList, DetailPanel, GuideOverLifePage };

// The life page of a new life, the clothes list slid in over it, or the detail panel of a cloth over
// that (the guide switched off, as a player who has been through it sees them), or the guide's first
// step over the life page; loaded and past their slides.
inline void StartGameViewForBench(GameView view) {
    StartGameSceneForBench(view == GameView::GuideOverLifePage);
    for (int i = 1; i < 60; ++i) Engine::Get().Step(1.0F / 60.0F);  // past the scene's reveal
    if (view == GameView::ClothesList || view == GameView::DetailPanel) SubTab::Instance().Show(SubTab::Clothes);
    for (int i = 0; i < 30; ++i) Engine::Get().Step(1.0F / 60.0F);
    if (view == GameView::DetailPanel) Engine::Get().Tap(*Engine::Get().Find("**/Cloth03"));
    for (int i = 0; i < 30; ++i) Engine::Get().Step(1.0F / 60.0F);
}

}  // namespace ll
