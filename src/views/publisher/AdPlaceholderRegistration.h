#pragma once

namespace ll {

// Makes the full-screen placeholder the player of the kit's stand-in ads, and gives the
// console the seconds left of the ad on screen.
void RegisterAdPlaceholder();

}  // namespace ll
