#include "catalogue/ItemsController.h"

namespace ll {

// No pets exist until the catalogue is loaded, so every pet power is 0.
int ItemsController::GetPetPower(ItemType) { return 0; }

}  // namespace ll
