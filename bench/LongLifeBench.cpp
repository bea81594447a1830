#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>

#include "GameSceneBench.h"
#include "app/simulation/PlayerMoves.h"
#include "catalogue/ItemsController.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "foundation/F.h"

namespace ll {
namespace {

constexpr int GameYears = 72;
constexpr int MeasuredFrames = 600;  // ten seconds of play at 60 frames a second

int CurrentAge() { return F::GetYears(Player::DateBirth(), Player::DateCurrent()); }

double HeapBytesInUse() { return static_cast<double>(mallinfo2().uordblks); }

// The mean cost of an ordinary 60 Hz frame, in microseconds.
double FrameMicroseconds() {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < MeasuredFrames; ++i) Engine::Get().Step(1.0F / 60.0F);
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / MeasuredFrames;
}

// A busy life short of victory: the player studies, climbs to just below the top job and keeps the
// character well, so every subsystem keeps working for the whole life.
void LiveAMonth(const Work* top) {
    Player::SetHealth(Player::MaxHealth());
    Player::SetMood(Player::MaxMood());
    PlayerMoves::TakeCourses(2);
    PlayerMoves::Climb(top);
    TimeController::SetWarning(false);
}

// One life of 72 game years through the real scene with its screens built: the cost of a frame and the
// heap in use in the first game year and in the last. Whatever grows with a life's length (histories,
// lists, sequences, listeners, caches) shows as a ratio above 1.
void BM_LongLife(benchmark::State& state) {
    for (auto _ : state) {
        StartGameSceneForBench();
        Player::AddMaxYear(GameYears + 10);
        const Work* top = ItemsController::Instance().Records().FindWork("Work709");
        const int firstAge = CurrentAge();
        LiveAMonth(top);
        const double firstFrame = FrameMicroseconds();
        const double firstHeap = HeapBytesInUse();
        int lastMonth = Player::DateCurrent().Month();
        while (CurrentAge() < firstAge + GameYears - 1) {
            Engine::Get().Step(5.0F);
            if (Player::DateCurrent().Month() != lastMonth) {
                lastMonth = Player::DateCurrent().Month();
                LiveAMonth(top);
            }
        }
        const double lastFrame = FrameMicroseconds();
        const double lastHeap = HeapBytesInUse();
        state.counters["frame us, first year"] = firstFrame;
        state.counters["frame us, last year"] = lastFrame;
        state.counters["frame ratio"] = lastFrame / firstFrame;
        state.counters["heap KB, first year"] = firstHeap / 1024.0;
        state.counters["heap KB, last year"] = lastHeap / 1024.0;
        state.counters["heap ratio"] = lastHeap / firstHeap;
        state.counters["age reached"] = CurrentAge();
        Engine::Reset();
    }
}
BENCHMARK(BM_LongLife)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace ll
