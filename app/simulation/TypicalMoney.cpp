/*
 * Pools the lives' yearly money by age, then reduces each large enough pool to one figure,
 * youngest age first.
 */
#include "app/simulation/TypicalMoney.h"

#include <algorithm>
#include <map>

namespace ll {

TypicalLives TypicalMoney(const std::vector<LifeOutcome>& lives, uint64_t seed, const std::vector<std::string>& strategies) {
    TypicalLives typical;
    typical.dataVersion = TypicalLives::CurrentDataVersion();
    typical.seed = seed;
    typical.lives = static_cast<int>(lives.size());
    typical.strategies = strategies;
    std::map<int, std::vector<int64_t>> byAge;
    for (const LifeOutcome& life : lives) {
        for (const LifeOutcome::Year& year : life.years) byAge[year.age].push_back(year.money);
    }
    for (auto& [age, money] : byAge) {
        // Multiplying keeps the quarter exact: of 10 lives, 2 figures are too few (8 < 10), 3 are
        // enough.
        if (money.size() * 4 < lives.size()) continue;
        // An even count takes the upper middle figure, not an average: of 4, the third smallest.
        const auto middle = money.begin() + static_cast<std::ptrdiff_t>(money.size() / 2);
        std::nth_element(money.begin(), middle, money.end());
        typical.medianMoney.push_back({age, *middle});
    }
    return typical;
}

}  // namespace ll
