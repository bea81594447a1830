#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "GameSceneBench.h"
#include "engine/Engine.h"
#include "platform/DateTime.h"
#include "foundation/SaveManager.h"
#include "platform/SqlitePreferences.h"

namespace ll {
namespace {

// One headless frame of the game scene with every manager it holds.
void BM_GameFrame(benchmark::State& state) {
    StartGameSceneForBench();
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

// The common headless frame: the game date is the only value that changed.
void BM_StoreDateOnlyFrame(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("ll-bench-date-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    {
        SqlitePreferences store(folder / SqlitePreferences::FileName);
        DateTime date = DateTime::Make(2024, 1, 1);
        for (auto _ : state) {
            date = date.AddMinutes(24.0);
            store.SetString("Save index 0 Date", date.ToString());
            store.Commit();
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StoreDateOnlyFrame);

// Opening a store of many lives and making one of them current, as the game does on the way to a life:
// with the lives as a family only that one is held; without, every life is (the figures before/after).
void BM_OpenStoreOfManyLives(benchmark::State& state) {
    const int lives = static_cast<int>(state.range(0));
    const bool family = state.range(1) != 0;
    const auto folder = std::filesystem::temp_directory_path() / ("ll-bench-lives-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    const auto file = folder / SqlitePreferences::FileName;
    {
        // Thirty entries a life, one of them a chat record of a few kilobytes, as a finished life keeps.
        SqlitePreferences store(file);
        for (int life = 0; life < lives; ++life) {
            for (int entry = 0; entry < 30; ++entry) {
                store.SetString(SaveManager::Key("Entry " + std::to_string(entry), life),
                                std::string(entry == 0 ? 4000 : 40, 'x'));
            }
        }
        store.SetInt("Saves", lives);
    }
    size_t held = 0;
    for (auto _ : state) {
        SqlitePreferences store(file, family ? SaveManager::KEY_SlotPrefix : "");
        if (family) store.KeepResident(SaveManager::KEY_SlotPrefix, std::to_string(lives / 2) + " ");
        held = store.Values().size();
        benchmark::DoNotOptimize(store.GetString(SaveManager::Key("Entry 3", 0), ""));
    }
    state.counters["entries_held"] = static_cast<double>(held);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OpenStoreOfManyLives)
    ->Args({300, 0})
    ->Args({300, 1})
    ->Args({1800, 0})
    ->Args({1800, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ll
