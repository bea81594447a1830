#include "history/HistoryRegistration.h"

#include "engine/Console.h"
#include "engine/Scene.h"
#include "foundation/GameSceneOrder.h"
#include "history/LifeHistoryRecorder.h"

namespace ll {
namespace {

// After every rule whose events it marks; it samples at a frame's end, so the order is no matter
// for the month itself.
constexpr int kHistoryOrder = GameSceneOrder::Rewards + 50;

void BuildGameScene(Scene& scene) { scene.Root().AddChild("LifeHistory").AddComponent<LifeHistoryRecorder>(); }

}  // namespace

void RegisterHistory() {
    SceneBuilders::Add("Game", kHistoryOrder, BuildGameScene);
    Console::Value("LifeHistory.months",
                   [] { return Console::Print(static_cast<int>(LifeHistoryRecorder::Instance().History().Samples().size())); });
}

}  // namespace ll
