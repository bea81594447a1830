#pragma once

namespace ll {

// Adds "ads ok|fail|close-early" to the headless driver: how the mediation stand-in answers the
// next ad the game shows (played through and rewarded, failing to show, or closed before its end).
void AddAdsCommand();

}  // namespace ll
