/*
 * Registers console commands that open, close and query the daily and goals panels. Each command
 * looks its panel up when it runs, not when it is registered, so registration may come before the
 * scene has its panels.
 */
#include "views/rewards/RewardsScreensRegistration.h"

#include "engine/Console.h"
#include "engine/Engine.h"
#include "views/rewards/DailyPanel.h"
#include "views/rewards/GoalsPanel.h"

namespace ll {
namespace {

template <class Panel>
Panel& The(const char* name) {
    const std::vector<Panel*> found = Engine::Get().FindAll<Panel>(true);
    // Calling front() on an empty vector is undefined, so a scene without the panel ends the
    // command with an error that names it.
    if (found.empty()) throw ConsoleError(std::string("no ") + name + " in this scene");
    return *found.front();
}

}  // namespace

void RegisterRewardsScreens() {
    Console::Action("DailyPanel.Open", [] { The<DailyPanel>("DailyPanel").Open(); });
    Console::Action("DailyPanel.Close", [] { The<DailyPanel>("DailyPanel").Close(); });
    Console::Value("DailyPanel.isActive", [] { return Console::Print(The<DailyPanel>("DailyPanel").isActive()); });
    Console::Action("GoalsPanel.Show", [] { The<GoalsPanel>("GoalsPanel").Show(); });
    Console::Action("GoalsPanel.Close", [] { The<GoalsPanel>("GoalsPanel").Close(); });
    Console::Value("GoalsPanel.isActive", [] { return Console::Print(The<GoalsPanel>("GoalsPanel").isActive()); });
}

}  // namespace ll
