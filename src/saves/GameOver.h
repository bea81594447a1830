#pragma once
#include "core/CharacterTypes.h"
#include "engine/Singleton.h"
#include "saves/DeathType.h"

namespace ll {

// The end of a life: the death screen, the warnings below a quarter and the bankruptcy notice.
class GameOver : public Singleton<GameOver> {
public:
    static constexpr const char* TypeName = "GameOver";

    // Records the death in the slot and stops the clock. A second call while dead changes nothing.
    void Die(DeathType type);
    void ShowWarning(Stat stat);
    DeathType CurrentDeath() const { return deathType_; }
    bool IsDeathShown() const { return deathShown_; }

private:
    DeathType deathType_ = DeathType::NotDead;
    bool deathShown_ = false;
};

}  // namespace ll
