#include "saves/SaveMigrationRegistration.h"

#include "core/ConsoleAction.h"
#include "saves/SaveManager.h"

namespace ll {

// The menu runs the check itself each time it is enabled.
void RegisterSaveMigration() {
    ConsoleAction("SaveManager.CheckSaveVersion", [] { SaveManager::CheckSaveVersion(); });
}

}  // namespace ll
