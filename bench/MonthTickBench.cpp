#include <benchmark/benchmark.h>

#include "GameSceneBench.h"
#include "catalogue/ItemsController.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "history/LifeHistoryRecorder.h"
#include "views/catalogue/CatalogueCards.h"
#include "views/catalogue/FinancesTab.h"

namespace ll {
namespace {

// A rich life late in the career: both jobs, two courses and every kind of possession current,
// over the full catalogue.
ItemsController& StartRichLife() {
    StartGameSceneForBench();
    ItemsController& items = ItemsController::Instance();
    for (const ItemType type : {ItemType::Cloth, ItemType::Car, ItemType::Home, ItemType::Food, ItemType::Family, ItemType::Cat,
                                ItemType::Dog, ItemType::Parrot}) {
        ItemsController::SetItem(items.ItemsOf(type).back(), true);
    }
    ItemsController::SetWork(items.Works[32], false);
    ItemsController::SetWork(items.WorksAdditional.back(), false);
    for (Study* study : items.Studies) study->startMonth = 1'000'000;  // they never finish
    ItemsController::SetStudy(items.Studies[10], true);
    ItemsController::SetStudy(items.Studies[11], true);
    Player::SetMoney(int64_t{1} << 50);
    return items;
}

// One monthly settlement.
void BM_MonthTick(benchmark::State& state) {
    ItemsController& items = StartRichLife();
    for (auto _ : state) ItemsController::MonthTick();
    state.counters["catalogue records"] =
        static_cast<double>(items.Works.size() + items.WorksAdditional.size() + items.Studies.size() + items.Clothes.size() +
                            items.Cars.size() + items.Homes.size() + items.Foods.size() + items.Families.size());
    Engine::Reset();
}
BENCHMARK(BM_MonthTick);

// A new month as the game has it (the clock's month event: the settlement and every other listener),
// with every catalogue card of the screen listening and looking once at the frame's end.
void BM_MonthWithEveryCardListening(benchmark::State& state) {
    StartGameSceneForBench();
    ItemsController& items = ItemsController::Instance();
    for (const ItemType type : {ItemType::Cloth, ItemType::Home, ItemType::Food}) {
        ItemsController::SetItem(items.ItemsOf(type).front(), true);
    }
    ItemsController::SetWork(items.Works.front(), true);
    ItemsController::SetStudy(items.Studies[1], true);
    for (Study* study : items.Studies) study->startMonth = 1'000'000;  // the course never finishes
    Player::SetMoney(int64_t{1} << 40);
    for (auto _ : state) {
        TimeController::MonthChanged.Raise();
        Engine::Get().FrameEnded.Raise();  // where the cards look
    }
    Engine::Reset();
}
BENCHMARK(BM_MonthWithEveryCardListening);

// The cards' share of it at most: every card of the screen looks again at everything.
void BM_EveryCardRefresh(benchmark::State& state) {
    StartGameSceneForBench();
    CatalogueCards& cards = *Engine::Get().FindAll<CatalogueCards>().front();
    for (auto _ : state) cards.RefreshAll();
    size_t count = cards.works.size() + cards.studies.size() + cards.quicks.size();
    for (const auto& category : cards.items) count += category.size();
    state.counters["cards"] = static_cast<double>(count);
    Engine::Reset();
}
BENCHMARK(BM_EveryCardRefresh);

// The clock's new month as the whole scene hears it, the finances tab open.
void BM_MonthTickEveryListener(benchmark::State& state) {
    StartRichLife();
    if (state.range(0) != 0) FinancesTab::Open();
    Engine::Get().Step(1.0F / 60.0F);
    for (auto _ : state) TimeController::MonthChanged.Raise();
    Engine::Reset();
}
BENCHMARK(BM_MonthTickEveryListener)->ArgName("financesOpen")->Arg(0)->Arg(1);

// The life's story at a month's end, late in a long life: the month added to 71 years of them and
// the whole story written through the store. A fixed count of months, so the story stays below its
// hundred years.
void BM_LifeHistoryMonth(benchmark::State& state) {
    StartRichLife();
    for (int month = 0; month < 71 * 12; ++month) {
        Player::SetDateCurrent(Player::DateCurrent().AddMonths(1));
        Player::AddMoney(1234);
        LifeHistoryRecorder::Instance().SampleNow();
    }
    for (auto _ : state) {
        Player::SetDateCurrent(Player::DateCurrent().AddMonths(1));
        LifeHistoryRecorder::Instance().SampleNow();
    }
    state.counters["story bytes"] = static_cast<double>(LifeHistoryRecorder::Instance().History().Text().size());
    Engine::Reset();
}
BENCHMARK(BM_LifeHistoryMonth)->Iterations(240);

}  // namespace
}  // namespace ll
