/*
 * Connects the saves code to the rest of the program. RegisterSaves adds a builder that puts the
 * GameOver and WinChecker components into the "Game" scene, and registers console entries for the
 * slots, the end of a life and the version check. Registering only stores callbacks: the
 * components do not exist until the builder has run, so the console callbacks look them up when
 * they are called.
 */
#include "saves/SavesRegistration.h"

#include "core/CoreRegistration.h"
#include "engine/Console.h"
#include "engine/Scene.h"
#include "engine/data/DesignerData.h"
#include "foundation/SaveManager.h"
#include "platform/Saturating.h"
#include "saves/GameOver.h"
#include "saves/SaveMigrationRegistration.h"
#include "saves/WinChecker.h"

namespace ll {
namespace {

// Each component gets a child object of its own under "Saves".
void BuildGameScene(Scene& scene) {
    Object& saves = scene.Root().AddChild("Saves");
    saves.AddChild("GameOver").AddComponent<GameOver>();
    WinChecker& winChecker = saves.AddChild("WinChecker").AddComponent<WinChecker>();
    // The key of the last job comes from the data file, which is read on each build of the scene.
    // It is set after the component has been added, so the checker does not have it yet while it
    // is being added.
    winChecker.lastWorkKey = DataRecord::LoadFile("data/lifeend.json").Object("WinChecker").String("lastWork");
}

// Fetched anew for each command instead of being kept, because registration happens before the
// scene creates the component.
GameOver& Screen() { return GameOver::Instance(); }
// The result of a command that has nothing to print.
std::optional<std::string> Done() { return std::nullopt; }

void RegisterGameOverConsole() {
    Console::Value("GameOver.deathType", [] { return std::string(ToString(Screen().CurrentDeath())); });
    Console::Value("GameOver.isReady", [] { return Console::Print(Screen().isReady()); });
    Console::Value("GameOver.IsDeathShown", [] { return Console::Print(Screen().IsDeathShown()); });
    Console::Command("GameOver.Die", [](const std::vector<std::string>& args) {
        Console::ExpectArgs(args, 1, "GameOver.Die Health|Mood|Age");
        // Only these three can be asked for; NotDead and Win are refused like any unknown word.
        // The argument must match the type's printed name exactly.
        for (const DeathType type : {DeathType::Health, DeathType::Mood, DeathType::Age}) {
            if (args[0] != ToString(type)) continue;
            Screen().Die(type);
            return Done();
        }
        // Reached only when no name matched, since a match returns from inside the loop.
        throw ConsoleError("not a death: '" + args[0] + "' (Health, Mood or Age)");
    });
    Console::Command("GameOver.ShowWarning", [](const std::vector<std::string>& args) {
        Console::ExpectArgs(args, 1, "GameOver.ShowWarning Health|Mood");
        const auto stat = ParseEnum<Stat>(args[0]);
        // An unknown name stops here, before the screen is touched.
        if (!stat) throw ConsoleError("not a statistic: '" + args[0] + "'");
        Screen().ShowWarning(*stat);
        return Done();
    });
    Console::Command("GameOver.Revival", [](const std::vector<std::string>& args) {
        Console::ExpectArgs(args, 1, "GameOver.Revival BYAD");
        Screen().Revival(Console::ParseBool(args[0]));
        return Done();
    });
    // The return type is spelled out because the body returns a plain text, which has to become an
    // optional; the commands above get the type from Done.
    Console::Command("GameOver.GetRevivalMoney", [](const std::vector<std::string>& args) -> std::optional<std::string> {
        Console::ExpectArgs(args, 1, "GameOver.GetRevivalMoney BYAD");
        // A static method, so this command does not look up the GameOver instance.
        return Console::Print(GameOver::GetRevivalMoney(Console::ParseBool(args[0])));
    });
    // Wraps a GameOver method without arguments as a console action. The inner lambda copies the
    // method pointer, because it runs long after this call and its parameters are gone.
    const auto click = [](const char* name, void (GameOver::*handler)()) {
        Console::Action(name, [handler] { (Screen().*handler)(); });
    };
    click("GameOver.ClickReady", &GameOver::ClickReady);
    click("GameOver.ClickAd", &GameOver::ClickAd);
    click("GameOver.UpdateAdsCount", &GameOver::UpdateAdsCount);
    click("GameOver.BuyRevival", &GameOver::BuyRevival);
    click("GameOver.ClickGoMenu", &GameOver::ClickGoMenu);
    click("GameOver.ClickOpenEpitaph", &GameOver::ClickOpenEpitaph);
    click("GameOver.ClickGoMenuSafe", &GameOver::ClickGoMenuSafe);
    click("GameOver.ClickCloseWarning", &GameOver::ClickCloseWarning);
    click("GameOver.OnBankrupt", &GameOver::OnBankrupt);
    click("GameOver.ClickBankruptOk", &GameOver::ClickBankruptOk);
    click("GameOver.ClickBankruptToShop", &GameOver::ClickBankruptToShop);
    // TestDieAge is static, so its address is an ordinary function pointer that click cannot take.
    Console::Action("GameOver.TestDieAge", [] { GameOver::TestDieAge(); });
    Console::Action("WinChecker.CkeckWin", [] {
        // Goes through whatever checkers the engine finds, so with none present the action does
        // nothing.
        for (WinChecker* checker : Engine::Get().FindAll<WinChecker>()) checker->CkeckWin();
    });
}

void RegisterSaveConsole() {
    // The first function reads the value and the second sets it from the typed text, which must
    // parse as a whole number. Setting the index here goes straight to SaveManager without
    // starting or loading a life.
    Console::Value(
        "SaveManager.CurrentSaveIndex", [] { return Console::Print(SaveManager::CurrentSaveIndex()); },
        [](const std::string& v) { SaveManager::SetCurrentSaveIndex(Console::ParseInt(v)); });
    Console::Value(
        "SaveManager.SavesCount", [] { return Console::Print(SaveManager::SavesCount()); },
        [](const std::string& v) { SaveManager::SetSavesCount(Console::ParseInt(v)); });
    Console::Command("SaveManager.StartNewGame", [](const std::vector<std::string>& args) -> std::optional<std::string> {
        Console::ExpectArgs(args, 0, "SaveManager.StartNewGame");
        SaveManager::StartNewGame();
        // Printed after the start, so the answer is the index that StartNewGame left as current.
        return Console::Print(SaveManager::CurrentSaveIndex());
    });
    Console::Command("SaveManager.GetSaveKey", [](const std::vector<std::string>& args) -> std::optional<std::string> {
        Console::ExpectArgs(args, 1, "SaveManager.GetSaveKey SLOT");
        return SaveManager::GetSaveKey(Console::ParseInt(args[0]));
    });
    // The two console forms of the slot values the tests read most.
    Console::Command("SaveManager.CurrentSaveIndex", [](const std::vector<std::string>& args) -> std::optional<std::string> {
        // This form takes no argument and only reads; setting goes through the value registered
        // above under the same name.
        Console::ExpectArgs(args, 0, "SaveManager.CurrentSaveIndex");
        return Console::Print(SaveManager::CurrentSaveIndex());
    });
    Console::Command("SaveManager.SavesCount", [](const std::vector<std::string>& args) -> std::optional<std::string> {
        Console::ExpectArgs(args, 0, "SaveManager.SavesCount");
        return Console::Print(SaveManager::SavesCount());
    });
}

}  // namespace

void RegisterSaves() {
    // GameSceneOrder::Saves sets this builder's place among the builders of the "Game" scene.
    SceneBuilders::Add("Game", GameSceneOrder::Saves, BuildGameScene);
    RegisterSaveConsole();
    RegisterGameOverConsole();
    RegisterSaveMigration();
}

}  // namespace ll
