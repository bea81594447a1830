#pragma once
#include <string>

#include "catalogue/Requirement.h"

namespace ll {

struct Work;

// A designer condition on the life: due from some month after the 18th birthday, escaped by
// meeting its requirement. An unmet due debuff is active, which worsens the mood rate.
// Buffs use the same record for what the rate screens list.
struct Debaff {
    std::string nameKey;
    std::string messageKey;
    int month = 0;
    bool forHealth = false;
    // Home debuffs only: due while this job or a better one is held.
    const Work* minWorkToActivate = nullptr;
    Requirement requirement;
    bool isActive = false;
};

}  // namespace ll
