#pragma once
#include <string>
#include <vector>

#include "app/simulation/LifeOutcome.h"
#include "history/TypicalLives.h"

namespace ll {

// The typical lives an archive card stands a finished life beside: the median money at each age
// over the lives played, at the ages a quarter of them or more lived to, stamped with the seed and
// the version of the designer data they played on.
TypicalLives TypicalMoney(const std::vector<LifeOutcome>& lives, uint64_t seed, const std::vector<std::string>& strategies);

}  // namespace ll
