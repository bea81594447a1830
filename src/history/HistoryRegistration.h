#pragma once

namespace ll {

// Puts the life's history keeper into the game scene and its values on the console.
void RegisterHistory();

}  // namespace ll
