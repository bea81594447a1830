#pragma once

namespace ll {

// Opens the game window and runs real frames until the player closes it: input to the
// engine, one engine step per displayed frame (60 per second), the scene drawn after it.
// Hiding or minimising the window pauses the game as a phone would; showing it resumes.
// Returns the exit code. Raises std::runtime_error with one line when a font is missing
// or no window can be opened.
int RunWindow(float speed = 1.0F);

}  // namespace ll
