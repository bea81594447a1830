#pragma once

namespace ll {

// Adds the debuff manager to the game scene and its entries to the console.
void RegisterDebuffs();

}  // namespace ll
