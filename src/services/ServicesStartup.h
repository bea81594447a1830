#pragma once

namespace ll {

// Runs before the first scene: the device facts, then the start-up object whose
// sequence brings up the kit and the studio's services over the next frames.
// `editor` is the development mode: the kit sends nothing out and simulates ads.
void StartServices(bool editor);

}  // namespace ll
