#pragma once

namespace ll {

// Every subsystem adds its scene build steps and console entries. Called once at start-up.
void RegisterGame();

}  // namespace ll
