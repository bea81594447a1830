#include "saves/SaveMigrationRegistration.h"

#include "engine/Component.h"
#include "engine/Console.h"
#include "engine/Scene.h"
#include "saves/SaveManager.h"

namespace ll {
namespace {

// Builds right after the menu's localization, so the check runs before anything of the menu reads a slot.
constexpr int kMenuOrder = 20;

class SaveVersionCheck : public Component {
protected:
    void OnEnable() override { SaveManager::CheckSaveVersion(); }
};

}  // namespace

void RegisterSaveMigration() {
    SceneBuilders::Add("Menu", kMenuOrder, [](Scene& scene) {
        scene.Root().AddChild("SaveVersionCheck").AddComponent<SaveVersionCheck>();
    });
    Console::Command("SaveManager.CheckSaveVersion",
                     [](const std::vector<std::string>& args) -> std::optional<std::string> {
                         Console::ExpectArgs(args, 0, "SaveManager.CheckSaveVersion");
                         SaveManager::CheckSaveVersion();
                         return std::nullopt;
                     });
}

}  // namespace ll
