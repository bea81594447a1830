#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>

#include "GameSceneBench.h"
#include "chance/Roulette.h"
#include "chance/SlotController.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "engine/Engine.h"
#include "engine/render/SceneDrawer.h"
#include "engine/ui/TextMeasure.h"
#include "platform/RandomSource.h"
#include "platform/sdl/SdlOffscreen.h"
#include "shell/Theme.h"
#include "views/chance/CoinShowerView.h"

namespace ll {
namespace {

constexpr float kFrame = 1.0F / 60.0F;

// A grown-up in the game scene with money for every stake, on a clock that stands still, so a long
// run neither ages the character out of its life nor runs out of money.
void StartPlayer() {
    StartGameSceneForBench();
    Player::SetDateBirth(Player::DateCurrent().AddYears(-30));
    TimeController::SetSettings(true);
}

CoinShower& Shower() { return Engine::Get().FindAll<CoinShowerView>(true).front()->Coins(); }

void Fill70Coins() {
    Shower().Clear();
    SlotController::Instance().SpawnCoins(70, true);
    for (int i = 0; i < 45; ++i) Engine::Get().Step(kFrame);  // all thrown, falling, some landed
}

// One frame of the open slot machine with the 70-coin shower of its biggest win falling:
// the physics step, the frame's updates and the drawing on the software renderer.
void BM_FrameWithCoinShower(benchmark::State& state) {
    SdlFonts fonts;
    SdlOffscreen offscreen(1080, 1920, fonts);
    MeasureTextWith(offscreen.Target());
    StartPlayer();
    SlotController::Instance().Show();
    Engine::Get().Step(kFrame);
    Fill70Coins();
    DrawScene(offscreen.Target(), Theme::Colors::Background);
    int frames = 0;
    for (auto _ : state) {
        if (++frames % 120 == 0) {
            state.PauseTiming();
            Fill70Coins();
            state.ResumeTiming();
        }
        Engine::Get().Step(kFrame);
        DrawScene(offscreen.Target(), Theme::Colors::Background);
    }
    state.counters["coins"] = static_cast<double>(Shower().Count());
    offscreen.SavePng(std::filesystem::temp_directory_path() / "ll-coin-shower.png");
    TextMeasurer::Install(nullptr);
    Engine::Reset();
}
BENCHMARK(BM_FrameWithCoinShower)->Unit(benchmark::kMillisecond);

// The long seeded run of both games through their real sequences, a frame of 1/20 s at a time.
// The roulette bets each kind of cell in turn (a straight number on a random number); the slot
// draws from its weights. Counters: how far each pocket's count is from 1/37 (chi-square, 36
// degrees of freedom, 5 % critical value 50.998) and the return to player of each cell kind and
// of the slot, the premium-study raise of 1.2 always applied, next to what the layout and the
// weights promise.
void BM_LongRunOdds(benchmark::State& state) {
    constexpr float kStep = 1.0F / 20.0F;
    const int spins = static_cast<int>(state.range(0));
    for (auto _ : state) {
        StartPlayer();
        Random::Seed(20261223);
        Roulette& table = Roulette::Instance();
        std::array<int, 37> pockets{};
        struct Kind {
            int64_t staked = 0, paid = 0;
            double promised = 0;
            std::vector<int> cells;
        };
        std::map<std::string, Kind> kinds;
        for (size_t i = 0; i < table.RouletteCells.size(); ++i) {
            const RouletteCellData& cell = *table.RouletteCells[i].data;
            Kind& kind = kinds[cell.kind];
            kind.cells.push_back(static_cast<int>(i));
            kind.promised = 1.2 * cell.xBet * static_cast<double>(cell.numbers.size()) / 37.0;
        }
        std::vector<Kind*> order;
        for (auto& [name, kind] : kinds) order.push_back(&kind);
        table.Show();
        for (int spin = 0; spin < spins; ++spin) {
            Player::SetMoney(1'000'000);
            Kind& kind = *order[static_cast<size_t>(spin) % order.size()];
            table.ChangeChip(0);
            table.ChangeChoise(kind.cells[static_cast<size_t>(Random::Range(0, static_cast<int>(kind.cells.size())))]);
            table.StartRotate();
            while (table.isRouletting) Engine::Get().Step(kStep);
            ++pockets[static_cast<size_t>(table.lastNumber)];
            kind.staked += table.Chips[0].bet;
            kind.paid += *table.lastPayout;
        }
        const double expected = spins / 37.0;
        double chi = 0;
        for (int count : pockets) chi += (count - expected) * (count - expected) / expected;
        state.counters["roulette_chi_square"] = chi;
        for (auto& [name, kind] : kinds) {
            state.counters["rtp_" + name] = static_cast<double>(kind.paid) / static_cast<double>(kind.staked);
            state.counters["rtp_" + name + "_promised"] = kind.promised;
        }

        SlotController& machine = SlotController::Instance();
        table.Close();
        machine.Show();
        int64_t staked = 0, paid = 0;
        double weights = 0, promised = 0;
        for (const SlotResult& result : machine.Data().results) {
            weights += result.chance;
            promised += result.chance * SlotController::Multiplier(result.slotResultType, result.is7);
        }
        for (int spin = 0; spin < spins; ++spin) {
            Player::SetMoney(1'000'000);
            machine.StartSlot(-1);
            while (machine.isSlotActive) Engine::Get().Step(kStep);
            staked += machine.bet;
            paid += machine.slotWin;
        }
        state.counters["rtp_slot"] = static_cast<double>(paid) / static_cast<double>(staked);
        state.counters["rtp_slot_promised"] = 1.2 * promised / weights;
        Engine::Reset();
    }
}
BENCHMARK(BM_LongRunOdds)->Arg(10000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace ll
