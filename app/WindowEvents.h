#pragma once
#include "platform/sdl/SdlWindow.h"

namespace ll {

// Hands one event of the game's window (or page) to the engine; false when the player closed
// it. Hiding pauses the game as a phone would, and showing resumes it; `hidden` follows.
bool DeliverWindowEvent(const WindowEvent& event, bool& hidden);

}  // namespace ll
