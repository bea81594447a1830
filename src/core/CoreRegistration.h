#pragma once
#include "foundation/GameSceneOrder.h"

namespace ll {

// Adds the core's objects to the game scene and its values to the console.
void RegisterCore();

}  // namespace ll
