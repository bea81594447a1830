#pragma once

namespace ll {

// Adds the message bubbles and the full view to the game scene and their entries to the console.
void RegisterPhone();

}  // namespace ll
