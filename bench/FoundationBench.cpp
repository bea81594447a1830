#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "app/GameRegistration.h"
#include "engine/Engine.h"
#include "platform/DeviceClock.h"
#include "platform/MemoryPreferences.h"
#include "platform/SqlitePreferences.h"
#include "saves/SaveManager.h"

namespace ll {
namespace {

// One headless frame of the game scene with every manager it holds.
void BM_GameFrame(benchmark::State& state) {
    Engine::Reset();
    Prefs::Install(std::make_unique<MemoryPreferences>());
    Clock::Install(std::make_unique<ManualClock>(DateTime::Make(2026, 3, 10)));
    RegisterGame();
    SaveManager::StartNewGame();
    Engine::Get().LoadScene("Game");
    Engine::Get().Step(1.0F / 60.0F);
    for (auto _ : state) Engine::Get().Step(1.0F / 60.0F);
    Engine::Reset();
}
BENCHMARK(BM_GameFrame);

// A frame that writes 60 entries and commits them to the SQLite store.
void BM_StoreFrameCommit(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("ll-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    {
        SqlitePreferences store(folder / SqlitePreferences::FileName);
        int frame = 0;
        for (auto _ : state) {
            ++frame;
            for (int entry = 0; entry < 60; ++entry) {
                store.SetString("Save index 0 entry " + std::to_string(entry), std::to_string(frame));
            }
            store.Commit();
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StoreFrameCommit);

}  // namespace
}  // namespace ll
