#pragma once

namespace ll {

class Scene;

// The game scene's frame: the status bar, the pages of the tab bar, the category buttons,
// the sub-tab panels and the character on the main page.
void BuildGameScreens(Scene& scene);

}  // namespace ll
