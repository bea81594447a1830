#include "app/GameRegistration.h"

#include "core/CoreRegistration.h"
#include "phone/PhoneRegistration.h"
#include "saves/SavesRegistration.h"
#include "shell/LocalizationRegistration.h"

namespace ll {

void RegisterGame() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterCore();
    RegisterSaves();
    RegisterPhone();
    RegisterLocalization();
}

}  // namespace ll
