#pragma once

namespace ll {

// Adds the message bubbles, the full view, the phone's rules and the character's speech bubbles to
// the game scene, and their entries to the console.
void RegisterPhone();

}  // namespace ll
