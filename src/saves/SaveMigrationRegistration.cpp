#include "saves/SaveMigrationRegistration.h"

#include "engine/Console.h"
#include "saves/SaveManager.h"

namespace ll {

// The menu runs the check itself each time it is enabled.
void RegisterSaveMigration() {
    Console::Command("SaveManager.CheckSaveVersion",
                     [](const std::vector<std::string>& args) -> std::optional<std::string> {
                         Console::ExpectArgs(args, 0, "SaveManager.CheckSaveVersion");
                         SaveManager::CheckSaveVersion();
                         return std::nullopt;
                     });
}

}  // namespace ll
