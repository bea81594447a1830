// The real game screen, drawn offscreen by the software renderer: one full frame of the
// life page with the status bar and the tab bar, and the start of the game to its first
// drawn menu frame.

#include <benchmark/benchmark.h>

#include <memory>

#include "app/GameRegistration.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/render/SceneDrawer.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/TextMeasure.h"
#include "platform/DeviceClock.h"
#include "platform/MemoryPreferences.h"
#include "platform/sdl/SdlOffscreen.h"
#include "saves/SaveManager.h"
#include "shell/Theme.h"

namespace ll {
namespace {

struct Offscreen {
    SdlFonts fonts;
    SdlOffscreen target{static_cast<int>(Canvas::ReferenceWidth), static_cast<int>(Canvas::ReferenceHeight), fonts};
};

void FreshGame() {
    Engine::Reset();
    Prefs::Install(std::make_unique<MemoryPreferences>());
    Clock::Install(std::make_unique<ManualClock>(DateTime::Make(2026, 3, 10, 10, 0, 0)));
    RegisterGame();
}

void DrawFrame(Offscreen& offscreen) {
    for (Canvas* root : Engine::Get().CanvasesInDrawOrder()) Layout::RebuildNow(root->GetObject());
    DrawScene(offscreen.target.Target(), Theme::Colors::Background);
}

void BM_DrawGameFrame(benchmark::State& state) {
    Offscreen offscreen;
    MeasureTextWith(offscreen.target.Target());
    FreshGame();
    SaveManager::StartNewGame();
    Engine::Get().LoadScene("Game");
    for (int frame = 0; frame < 30; ++frame) Engine::Get().Step(1.0F / 60.0F);
    DrawFrame(offscreen);  // pictures and glyphs are cached from the first frame on, as in play
    for (auto _ : state) {
        Engine::Get().Step(1.0F / 60.0F);
        DrawFrame(offscreen);
    }
    TextMeasurer::Install(nullptr);
    Engine::Reset();
}
BENCHMARK(BM_DrawGameFrame)->Unit(benchmark::kMillisecond);

// From nothing to the first drawn menu frame: fonts, the scene's data and pictures, one frame, one draw.
void BM_ColdStartToFirstMenuFrame(benchmark::State& state) {
    for (auto _ : state) {
        Offscreen offscreen;
        MeasureTextWith(offscreen.target.Target());
        FreshGame();
        Engine::Get().LoadScene("Menu");
        Engine::Get().Step(1.0F / 60.0F);
        DrawFrame(offscreen);
        TextMeasurer::Install(nullptr);
        Engine::Reset();
    }
}
BENCHMARK(BM_ColdStartToFirstMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace ll
