#include "app/GameRegistration.h"

#include "core/CoreRegistration.h"
#include "saves/SavesRegistration.h"
#include "shell/ShellRegistration.h"

namespace ll {

void RegisterGame() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterCore();
    RegisterSaves();
    RegisterShell();
}

}  // namespace ll
