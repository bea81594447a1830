#include "app/GameRegistration.h"

#include "core/CoreRegistration.h"
#include "phone/PhoneRegistration.h"
#include "publisher/PublisherConsole.h"
#include "saves/SavesRegistration.h"
#include "services/ServicesConsole.h"

namespace ll {

void RegisterGame() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterCore();
    RegisterSaves();
    RegisterPhone();
    RegisterPublisherConsole();
    RegisterServicesConsole();
}

}  // namespace ll
