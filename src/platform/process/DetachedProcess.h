#pragma once
#include <string>
#include <vector>

namespace ll {

// Starts a desktop helper program (found on the PATH) with the given arguments, the program's name first.
// Every argument reaches it as it is, never through a shell. The child is reaped aside, so a slow helper
// never holds the frame. False when the program could not be started.
bool StartDetached(std::vector<std::string> args);

}  // namespace ll
