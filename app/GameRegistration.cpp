#include "app/GameRegistration.h"

#include "core/CoreRegistration.h"
#include "phone/PhoneRegistration.h"
#include "saves/SavesRegistration.h"

namespace ll {

void RegisterGame() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterCore();
    RegisterSaves();
    RegisterPhone();
}

}  // namespace ll
