#pragma once
#include "engine/Geometry.h"

namespace ll {

class Object;
class UpdateManager;

// The Life page's picture of the character's life: the home behind, the character in front
// with the family beside it, the car at the kerb, the pets at its feet and the meal on a
// table. The update manager keeps every picture current.
void BuildLifeStage(Object& page, UpdateManager& manager, Vec2 at, Vec2 size);

// The status bar's row of monthly income, expenses and balance; a tap opens the finances.
void BuildMoneyFigures(Object& bar, UpdateManager& manager, Vec2 at, Vec2 size);

}  // namespace ll
