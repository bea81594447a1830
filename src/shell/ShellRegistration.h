#pragma once

namespace ll {

// Order of the shell's build steps. The objects that live across scenes come first of all,
// because the managers of both scenes ask for them when they enable.
namespace ShellSceneOrder {
constexpr int Keepers = 1;
constexpr int MenuScreens = 700;
}  // namespace ShellSceneOrder

// Adds the shell's screens to both scenes and its values and operations to the console.
void RegisterShell();

}  // namespace ll
