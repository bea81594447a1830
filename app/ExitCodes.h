#pragma once

namespace ll {

// The exit codes the game and its commands share, so that a script tells the kinds of failure apart.
// A run whose store could not be opened or written (a full disk, a read-only folder, a second game on the
// same store, a damaged file): nothing after the last good frame was kept.
constexpr int kExitStoreFailed = 3;
// `simulate`: the lives played, but a designer's balance bound did not hold.
constexpr int kExitBoundBroken = 4;

}  // namespace ll
