#pragma once
#include "app/LaunchOptions.h"

namespace ll {

// Prepares the platform and the game from the command line: data folder,
// store, clocks, random source, subsystems, and the first scene. Raises
// std::runtime_error with one line when something the game needs is missing or damaged.
void StartGame(const LaunchOptions& options);
// Commits the store and lets every component hear the quit.
void StopGame();

}  // namespace ll
