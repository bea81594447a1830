#pragma once

namespace ll {

// Adds the daily rewards, the goals, free money and the tutorial to the game scene, and their values and
// operations to the console.
void RegisterRewards();

}  // namespace ll
