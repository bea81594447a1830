/*
 * Connects the shell to the scene builders and to the debug console. RegisterShell adds the same
 * keeper step to the Menu and Game scenes, so whichever is built first creates the persistent
 * objects, and then registers console values, actions and one command.
 */
#include "shell/ShellRegistration.h"

#include "engine/Console.h"
#include "engine/Scene.h"
#include "foundation/RunSwitches.h"
#include "foundation/Sounds.h"
#include "shell/SceneChangeManager.h"
#include "shell/Settings.h"
#include "shell/ShellKeepers.h"
#include "shell/SubTab.h"
#include "shell/TabsController.h"

namespace ll {
namespace {

void RegisterShellConsole() {
    Console::Value("Settings.IsSoundOn", [] { return Console::Print(Settings::IsSoundOn); });
    Console::Value("Settings.IsMusicOn", [] { return Console::Print(Settings::IsMusicOn); });
    Console::Value("Settings.IsNotificationOn", [] { return Console::Print(Settings::IsNotificationOn); });
    // The second function makes this value writable from the console; the other values here are
    // registered with a reader alone.
    Console::Value(
        "Settings.IsCheat", [] { return Console::Print(RunSwitches::IsCheat); },
        [](const std::string& v) { RunSwitches::IsCheat = Console::ParseBool(v); });
    Console::Value("Settings.IsShown", [] { return Console::Print(Settings::Instance().IsShown()); });
    Console::Value("SceneChangeManager.IsLoadingNow", [] { return Console::Print(SceneChangeManager::IsLoadingNow()); });
    // A scene may have no tab bar, so absence is reported as a console error before the instance
    // is used. SubTab.current below does the same.
    Console::Value("TabsController.currentTab", [] {
        if (TabsController::TryInstance() == nullptr) throw ConsoleError("no tab bar in this scene");
        return Console::Print(TabsController::TryInstance()->currentTab);
    });
    Console::Value("SubTab.current", [] {
        if (SubTab::TryInstance() == nullptr) throw ConsoleError("no sub-tabs in this scene");
        return Console::Print(SubTab::TryInstance()->current);
    });
    Console::Action("SceneChangeManager.OpenGame", &SceneChangeManager::OpenGame);
    Console::Action("SceneChangeManager.OpenMenuMain", &SceneChangeManager::OpenMenuMain);
    // Goes through Sounds, not directly to the Settings instance, and has no text to return.
    Console::Command("Settings.SetMusicPause", [](const std::vector<std::string>& args) -> std::optional<std::string> {
        Console::ExpectArgs(args, 1, "Settings.SetMusicPause true|false");
        Sounds::SetMusicPause(Console::ParseBool(args[0]));
        return std::nullopt;
    });
}

}  // namespace

void RegisterShell() {
    // The scene argument is ignored because the objects go under the persistent root, not into the
    // scene being built.
    const auto keepers = [](Scene&) { EnsureShellKeepers(); };
    SceneBuilders::Add("Menu", ShellSceneOrder::Keepers, keepers);
    SceneBuilders::Add("Game", ShellSceneOrder::Keepers, keepers);
    RegisterShellConsole();
}

}  // namespace ll
