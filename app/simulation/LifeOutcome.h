#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/DeathType.h"

namespace ll {

// How one simulated life went.
struct LifeOutcome {
    // The character's state on each birthday it lived to, from the first.
    struct Year {
        int age = 0;
        int64_t money = 0;
        float health = 0.0F;
        float mood = 0.0F;
    };
    static constexpr int MoneyAges[] = {30, 50, 70};

    DeathType end = DeathType::NotDead;
    int startAge = 0;
    int ageAtEnd = 0;
    int bestSection = 0;  // 1 to 7; 0 when it never held a main job
    int bankruptcies = 0;
    std::optional<int64_t> moneyAt[3];  // at each of MoneyAges, when it lived that long
    std::vector<Year> years;

    bool Won() const { return end == DeathType::Win; }
};

}  // namespace ll
