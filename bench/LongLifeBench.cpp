#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "GameSceneBench.h"
#include "app/simulation/PlayerMoves.h"
#include "catalogue/ItemsController.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "foundation/F.h"
#include "history/LifeHistoryRecorder.h"
#include "platform/MemoryPreferences.h"

namespace ll {
namespace {

constexpr int GameYears = 72;
constexpr int MeasuredFrames = 1200;  // twenty seconds of play at 60 frames a second

int CurrentAge() { return F::GetYears(Player::DateBirth(), Player::DateCurrent()); }

// The bench keeps the life in an in-memory store; on a device it is on disk, so its texts are not the game's memory.
double StoredBytes() {
    double bytes = 0;
    for (const auto& [key, value] : static_cast<const MemoryPreferences&>(Prefs::Current()).Values()) {
        bytes += static_cast<double>(key.size());
        if (const auto* text = std::get_if<std::string>(&value)) bytes += static_cast<double>(text->size());
    }
    return bytes;
}

double GameHeapBytes() { return static_cast<double>(mallinfo2().uordblks) - StoredBytes(); }

double ResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) * 1024.0;
    }
    return 0.0;
}

// The median cost of an ordinary 60 Hz frame, in microseconds: a month turn or a phone event that
// falls into the window moves a mean far more than it says about the frames around it.
double FrameMicroseconds() {
    std::vector<double> frames(MeasuredFrames);
    for (double& frame : frames) {
        const auto start = std::chrono::steady_clock::now();
        Engine::Get().Step(1.0F / 60.0F);
        frame = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }
    std::nth_element(frames.begin(), frames.begin() + MeasuredFrames / 2, frames.end());
    return frames[MeasuredFrames / 2];
}

// A busy life short of victory: the player studies, climbs to just below the top job, collects its
// goals and keeps the character well, so every subsystem keeps working for the whole life.
void LiveAMonth(const Work* top) {
    Player::SetHealth(Player::MaxHealth());
    Player::SetMood(Player::MaxMood());
    PlayerMoves::TakeCourses(2);
    PlayerMoves::Climb(top);
    PlayerMoves::CollectGoals();
    TimeController::SetWarning(false);
}

// One life of 72 game years through the real scene with its screens built: the cost of a frame, the
// resident memory and the game's heap in use in the first game year and in the last. Whatever grows with a life's length
// (histories, lists, sequences, listeners, caches) shows as a ratio above 1.
void BM_LongLife(benchmark::State& state) {
    for (auto _ : state) {
        StartGameSceneForBench();
        Player::AddMaxYear(GameYears + 10);
        const Work* top = ItemsController::Instance().Records().FindWork("Work709");
        const int firstAge = CurrentAge();
        LiveAMonth(top);
        const double firstFrame = FrameMicroseconds();
        const double firstHeap = GameHeapBytes();
        const double firstResident = ResidentBytes();
        int lastMonth = Player::DateCurrent().Month();
        while (CurrentAge() < firstAge + GameYears - 1) {
            Engine::Get().Step(5.0F);
            if (Player::DateCurrent().Month() != lastMonth) {
                lastMonth = Player::DateCurrent().Month();
                LiveAMonth(top);
            }
        }
        const double lastFrame = FrameMicroseconds();
        const double lastHeap = GameHeapBytes();
        const double lastResident = ResidentBytes();
        state.counters["frame us, first year"] = firstFrame;
        state.counters["frame us, last year"] = lastFrame;
        state.counters["frame ratio"] = lastFrame / firstFrame;
        state.counters["heap KB, first year"] = firstHeap / 1024.0;
        state.counters["heap KB, last year"] = lastHeap / 1024.0;
        state.counters["heap ratio"] = lastHeap / firstHeap;
        state.counters["resident MB, first year"] = firstResident / (1024.0 * 1024.0);
        state.counters["resident MB, last year"] = lastResident / (1024.0 * 1024.0);
        state.counters["resident ratio"] = lastResident / firstResident;
        state.counters["age reached"] = CurrentAge();
        state.counters["story KB"] = static_cast<double>(LifeHistoryRecorder::Instance().History().Text().size()) / 1024.0;
        Engine::Reset();
    }
}
BENCHMARK(BM_LongLife)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace ll
