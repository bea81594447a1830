#include "app/GameRegistration.h"

#include "catalogue/CatalogueRegistration.h"
#include "core/CoreRegistration.h"
#include "saves/SavesRegistration.h"

namespace ll {

void RegisterGame() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterCore();
    RegisterCatalogue();
    RegisterSaves();
}

}  // namespace ll
