#pragma once

namespace ll {

class Object;

// The Games tab: a card for each game with its open button (or, below the game's age, its
// locked twin), and the two games' screens over the tab bar.
void BuildGamesPage(Object& page);

}  // namespace ll
