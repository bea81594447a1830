#include "saves/SaveMigrationRegistration.h"

#include "engine/Console.h"
#include "foundation/SaveManager.h"

namespace ll {

// The menu runs the check itself each time it is enabled.
void RegisterSaveMigration() {
    Console::Action("SaveManager.CheckSaveVersion", [] { SaveManager::CheckSaveVersion(); });
}

}  // namespace ll
