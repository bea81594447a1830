#include "views/rewards/RewardsScreens.h"

#include "shell/ShellWidgets.h"
#include "views/rewards/DailyPanel.h"
#include "views/rewards/FreeMoneyView.h"
#include "views/rewards/GoalsPanel.h"
#include "views/rewards/TutorLayer.h"

namespace ll {

namespace {
// Above the game's pages, below the message bubbles and the tutorial.
constexpr int RewardsSortOrder = 20;
}  // namespace

void BuildRewardsScreens(Object& sceneRoot, Object& stage) {
    Object& overlay = Widgets::Screen(sceneRoot, "RewardsCanvas", RewardsSortOrder);
    BuildDailyPanel(overlay, stage);
    GoalsPanel& goals = BuildGoalsPanel(overlay, stage);
    BuildFreeMoneyView(stage);
    BuildTutorLayer(sceneRoot, goals);
}

}  // namespace ll
