#pragma once

namespace ll {

class Object;

// The daily reward, goals and free-money panels over the game's pages with their buttons on the main
// page's stage, and the tutorial's layer over everything but the message bubbles.
void BuildRewardsScreens(Object& sceneRoot, Object& stage);

}  // namespace ll
