#pragma once

namespace ll {

// Adds the shop and the rate-us prompt to the game scene, and their operations to the console.
void RegisterShop();

}  // namespace ll
