#pragma once
#include "engine/Geometry.h"

namespace ll {

class FinancesTab;
class Object;

// The finances panel on its own canvas above the game pages: a card with the heading, a
// scrolling list of rows by kind and the balance at the foot; its rows take `normal`, and a salary
// the work boost doubles takes `doubled`.
FinancesTab& BuildFinancesScreen(Object& sceneRoot, Color normal, Color doubled);

}  // namespace ll
