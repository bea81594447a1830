#pragma once

namespace ll {

class GameOver;
class Object;

// Builds the death screen's panels on their own canvas above the game and hands them to the screen.
void BuildGameOverPanels(Object& parent, GameOver& gameOver);

}  // namespace ll
