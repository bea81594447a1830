#pragma once

namespace ll {

class Scene;

// The menu scene's screens: the main screen, character creation, the lists of lives,
// the archive cards, the delete confirmation and the loading overlay.
void BuildMenuScreens(Scene& scene);

}  // namespace ll
