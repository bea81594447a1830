#pragma once
#include <memory>

namespace ll {

class Strategy;

// A player who does only what the game tells it: the tutorial's first purchases, job and course;
// the boosts once health or mood falls below three quarters, as the boosts' lesson says; what a
// warning or the next job's card names as missing, once that card can be used; and every goal the
// badge shows. It taps enabled cards only, through the same answer that greys the rest.
std::unique_ptr<Strategy> MakeHintedStrategy();

}  // namespace ll
