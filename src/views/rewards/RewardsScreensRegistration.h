#pragma once

namespace ll {

// The console's way into the reward panels: open and close them as their buttons do.
void RegisterRewardsScreens();

}  // namespace ll
