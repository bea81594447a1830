#pragma once
#include "platform/Installable.h"

namespace ll {

// Whether the game clock stands: paused, held by a warning or a panel over the game, or the life
// over. The rules below the clock ask it here; the clock lends itself once enabled, and without one
// (on the menu) nothing stands.
class StoppableClock {
public:
    virtual ~StoppableClock() = default;
    virtual bool isStoped() const = 0;
};

class GameClock : public Installable<GameClock, StoppableClock> {};

}  // namespace ll
