#pragma once

namespace ll {

// Where the menu's screens are built among the menu scene's steps: after the objects that
// live across scenes, which the menu's managers ask for.
namespace MenuSceneOrder {
constexpr int Screens = 700;
}  // namespace MenuSceneOrder

// Puts the menu's and the game's screens together when their scenes are built.
void RegisterScreens();

}  // namespace ll
