#include <benchmark/benchmark.h>

#include "GameSceneBench.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "foundation/SaveManager.h"
#include "phone/MobileController.h"
#include "platform/RandomSource.h"

namespace ll {
namespace {

// The phone of a whole long life: an event every cooldown for 72 years, each question answered
// at once. Reports what stays in memory and in the store, which must stay bounded.
void BM_PhoneLife(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        StartGameSceneForBench();
        Random::Seed(3);
        TimeController::SetPause(true);
        MobileController& phone = MobileController::Instance();
        phone.minWork = 0;
        DateTime day = Player::DateCurrent();
        const DateTime end = day.AddYears(72);
        state.ResumeTiming();
        int events = 0;
        for (; day < end; day = day.AddDays(phone.dayCooldown)) {
            Player::SetDateCurrent(day);
            Player::SetHealth(80);
            Player::SetMood(80);
            phone.DailyCheck();
            for (const auto& user : phone.Cast().Users) {
                if (user->currentMobileEvent != nullptr) phone.Answer(*user, 1 + events % 2);
            }
            for (int frame = 0; frame < 4; ++frame) Engine::Get().Step(0.6F);
            ++events;
        }
        state.PauseTiming();
        size_t lines = 0;
        size_t stored = 0;
        size_t archived = 0;
        for (const auto& user : phone.Cast().Users) {
            lines += user->Story.size();
            stored += SaveManager::LoadMobileUser(user->saveKey, "").size();
            archived += SaveManager::LoadMobileUser(user->saveKey + MobileUser::ArchiveSuffix, "").size();
        }
        state.counters["days checked"] = events;
        state.counters["lines kept"] = static_cast<double>(lines);
        state.counters["records KB"] = static_cast<double>(stored) / 1024.0;
        state.counters["archives KB"] = static_cast<double>(archived) / 1024.0;
        Engine::Reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PhoneLife)->Iterations(1)->Unit(benchmark::kMillisecond);

// One day's check of the full cast when no event is due: the cost every game day pays.
void BM_PhoneDayWithoutEvent(benchmark::State& state) {
    StartGameSceneForBench();
    TimeController::SetPause(true);
    MobileController& phone = MobileController::Instance();
    phone.minWork = 0;
    Player::SetDateCurrent(Player::DateCurrent().AddDays(1));
    phone.DailyCheck();  // takes the day's event; the next is days away
    for (auto _ : state) phone.DailyCheck();
    Engine::Reset();
}
BENCHMARK(BM_PhoneDayWithoutEvent);

}  // namespace
}  // namespace ll
