#pragma once

namespace ll {

// Adds the rewarded-ad gate to the game scene and its values to the console.
void RegisterMonetisation();

}  // namespace ll
