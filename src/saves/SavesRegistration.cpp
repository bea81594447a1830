#include "saves/SavesRegistration.h"

#include "core/CoreRegistration.h"
#include "engine/Console.h"
#include "engine/Scene.h"
#include "saves/GameOver.h"
#include "saves/SaveManager.h"
#include "saves/SaveMigrationRegistration.h"

namespace ll {
namespace {

void BuildGameScene(Scene& scene) {
    Object& saves = scene.Root().AddChild("Saves");
    saves.AddChild("GameOver").AddComponent<GameOver>();
}

void RegisterSaveConsole() {
    Console::Value("SaveManager.CurrentSaveIndex", [] { return Console::Print(SaveManager::CurrentSaveIndex()); },
                   [](const std::string& v) { SaveManager::SetCurrentSaveIndex(Console::ParseInt(v)); });
    Console::Value("SaveManager.SavesCount", [] { return Console::Print(SaveManager::SavesCount()); },
                   [](const std::string& v) { SaveManager::SetSavesCount(Console::ParseInt(v)); });
    Console::Command("SaveManager.StartNewGame", [](const std::vector<std::string>& args) -> std::optional<std::string> {
        Console::ExpectArgs(args, 0, "SaveManager.StartNewGame");
        SaveManager::StartNewGame();
        return Console::Print(SaveManager::CurrentSaveIndex());
    });
    Console::Command("SaveManager.GetSaveKey", [](const std::vector<std::string>& args) -> std::optional<std::string> {
        Console::ExpectArgs(args, 1, "SaveManager.GetSaveKey SLOT");
        return SaveManager::GetSaveKey(Console::ParseInt(args[0]));
    });
    // The two console forms of the slot values the tests read most.
    Console::Command("SaveManager.CurrentSaveIndex", [](const std::vector<std::string>& args) -> std::optional<std::string> {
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
    SceneBuilders::Add("Game", GameSceneOrder::Saves, BuildGameScene);
    RegisterSaveConsole();
    RegisterSaveMigration();
}

}  // namespace ll
