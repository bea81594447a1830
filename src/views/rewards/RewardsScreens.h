#pragma once

namespace ll {

class Object;

// The daily reward, goals and free-money panels over the game's pages, and their buttons on the main
// page's stage.
void BuildRewardsScreens(Object& sceneRoot, Object& stage);

}  // namespace ll
