#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "GameSceneBench.h"
#include "engine/Engine.h"
#include "platform/DateTime.h"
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

}  // namespace
}  // namespace ll
