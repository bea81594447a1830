#pragma once

namespace ll {

// The character's speech bubbles in the game scene, and the phone screen's entries of the
// console: open a chat, answer from it, go back.
void RegisterPhoneViews();

}  // namespace ll
