#pragma once

namespace ll {

class Object;

// The end-of-life windows over the game screen: the warning below a quarter, the message of
// a death, the revival screen, the end by old age and the bankruptcy notice.
void BuildGameOverScreens(Object& sceneRoot);

}  // namespace ll
