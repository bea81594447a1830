#pragma once

namespace ll {

// The shell's objects that live across scenes: the picture providers, the scene changer
// and the settings window with the sound player. Made once, before the first scene's
// managers ask for them; a later call finds them there.
void EnsureShellKeepers();

}  // namespace ll
