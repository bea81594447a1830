#pragma once
#include <cstdint>

#include "foundation/CatalogueTypes.h"
#include "platform/DateTime.h"

namespace ll {

struct Holdings;
struct Requirement;

// A life's standing as the rules of getting things weigh it: what it holds, and what it has at
// hand. Plain, so a rule can be asked about a life that no scene plays.
struct Standing {
    const Holdings& holdings;
    int64_t money = 0;
    float health = 0.0F;
    float mood = 0.0F;
    DateTime today;  // a game date
    // How many more rewarded ads earn the pet of a category; 0 for a category no ads gate. Asked
    // only about an ad-gated pet, so the counters are read only then.
    int (*adsMissing)(ItemType type) = [](ItemType) { return 0; };

    // What Holdings::Meets weighs, and health, mood and money too. A need of -1 is met by anything
    // down to -1.
    bool Meets(const Requirement& requirement, bool orBetter) const;

    // The standing of the scene's life.
    static Standing Now();
};

}  // namespace ll
