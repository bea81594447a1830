/*
 * Puts the debuff manager into the game scene and opens it to the console. The scene builder
 * creates the component when the scene is built. The console entries look the manager or the
 * player up when they run, so registering needs neither to exist yet.
 */
#include "catalogue/DebuffRegistration.h"

#include "catalogue/DebuffManager.h"
#include "core/CoreRegistration.h"
#include "core/Player.h"
#include "engine/Console.h"
#include "engine/Scene.h"

namespace ll {
namespace {

void BuildGameScene(Scene& scene) { scene.Root().AddChild("DebuffManager").AddComponent<DebuffManager>(); }

// Joins the name keys with single spaces: two entries A and B give "A B", and no entries give an
// empty string. The order is the one GetActiveDebuffs returns.
std::string ActiveDebuffs(bool canBuff) {
    std::string names;
    for (const Debaff* debaff : DebuffManager::Instance().GetActiveDebuffs(canBuff)) {
        names += (names.empty() ? "" : " ") + debaff->nameKey;
    }
    return names;
}

}  // namespace

void RegisterDebuffs() {
    SceneBuilders::Add("Game", GameSceneOrder::Debuffs, BuildGameScene);
    Console::Command("DebuffManager.GetActiveDebuffs", [](const std::vector<std::string>& args) -> std::optional<std::string> {
        if (args.size() > 1) throw ConsoleError("usage: DebuffManager.GetActiveDebuffs [canBuff]");
        // Without an argument the test stops before args[0] is read, and canBuff is false.
        return ActiveDebuffs(!args.empty() && Console::ParseBool(args[0]));
    });
    Console::Action("DebuffManager.CheckAllDebaffs", [] { DebuffManager::Instance().CheckAllDebaffs(); });
    Console::Command("DebuffManager.SetFamilyNoMoneyDebaff",
                     [](const std::vector<std::string>& args) -> std::optional<std::string> {
                         Console::ExpectArgs(args, 1, "DebuffManager.SetFamilyNoMoneyDebaff true|false");
                         DebuffManager::Instance().SetFamilyNoMoneyDebaff(Console::ParseBool(args[0]));
                         return std::nullopt;
                     });
    Console::Value("Player.HealthPerMonthK", [] { return Console::Print(Player::Instance().HealthPerMonthK); });
    Console::Value("Player.MoodPerMonthK", [] { return Console::Print(Player::Instance().MoodPerMonthK); });
}

}  // namespace ll
