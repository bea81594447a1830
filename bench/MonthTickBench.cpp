#include <benchmark/benchmark.h>

#include "GameSceneBench.h"
#include "catalogue/ItemsController.h"
#include "core/Player.h"

namespace ll {
namespace {

// One monthly settlement of a rich life late in the career: both jobs, two courses and every kind of
// possession current, over the full catalogue.
void BM_MonthTick(benchmark::State& state) {
    StartGameSceneForBench();
    ItemsController& items = ItemsController::Instance();
    for (const ItemType type : {ItemType::Cloth, ItemType::Car, ItemType::Home, ItemType::Food, ItemType::Family,
                                ItemType::Cat, ItemType::Dog, ItemType::Parrot}) {
        ItemsController::SetItem(items.ItemsOf(type).back(), true);
    }
    ItemsController::SetWork(items.Works[32], false);
    ItemsController::SetWork(items.WorksAdditional.back(), false);
    for (Study* study : items.Studies) study->startMonth = 1'000'000;  // they never finish
    ItemsController::SetStudy(items.Studies[10], true);
    ItemsController::SetStudy(items.Studies[11], true);
    Player::SetMoney(int64_t{1} << 50);

    for (auto _ : state) ItemsController::MonthTick();
    state.counters["catalogue records"] = static_cast<double>(
        items.Works.size() + items.WorksAdditional.size() + items.Studies.size() + items.Clothes.size() +
        items.Cars.size() + items.Homes.size() + items.Foods.size() + items.Families.size());
    Engine::Reset();
}
BENCHMARK(BM_MonthTick);

}  // namespace
}  // namespace ll
