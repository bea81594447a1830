#pragma once

namespace ll {

// Adds the roulette table and the slot machine to the game scene and their entries to the console.
void RegisterChance();

}  // namespace ll
