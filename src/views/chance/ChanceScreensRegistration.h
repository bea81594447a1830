#pragma once

namespace ll {

// Gives the console what the games' screens alone know: how many coins are falling.
void RegisterChanceScreens();

}  // namespace ll
