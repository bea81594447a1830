#pragma once
#include "engine/Geometry.h"

namespace ll::SlotPalette {

// The colours the machine's cabinet and its lights share, so a lit button glows as a lamp does.
inline constexpr Color Gold = Color::Hex(0xE9B949);
inline constexpr Color Dark = Color::Hex(0x3B0A0A);
inline constexpr Color LampOff = Color::Hex(0x5A1A1A);
inline constexpr Color LampOn = Color::Hex(0xFFD54F);

}  // namespace ll::SlotPalette
