#pragma once

namespace ll {

// Adds the end-of-life objects to the game scene and the save store's entries to the console.
void RegisterSaves();

}  // namespace ll
