#pragma once

namespace ll {

// Order of the shell's build steps. The objects that live across scenes come first of all,
// because the managers of both scenes ask for them when they enable.
namespace ShellSceneOrder {
constexpr int Keepers = 1;
}  // namespace ShellSceneOrder

// Adds the objects that live across scenes to both scenes and the shell's values and
// operations to the console.
void RegisterShell();

}  // namespace ll
