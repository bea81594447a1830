#pragma once
#include "foundation/CharacterTypes.h"
#include "platform/Installable.h"

namespace ll {

// What the pets add to the character's maximum: the current cat's power to health, the dog's to
// mood. The catalogue owns the pets and lends itself here; without it a pet adds nothing.
class PetPowerSource {
public:
    virtual ~PetPowerSource() = default;
    virtual int PetPower(Stat stat) const = 0;
};

class PetPowers : public Installable<PetPowers, PetPowerSource> {};

}  // namespace ll
