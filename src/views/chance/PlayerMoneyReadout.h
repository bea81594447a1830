#pragma once
#include "engine/Component.h"

namespace ll {

class Label;

// The player's money on a game's screen, which covers the status bar: a stake is easier to
// choose, and a win easier to see, against what there is to lose.
class PlayerMoneyReadout : public Component {
public:
    Label* value = nullptr;

protected:
    void OnEnable() override;

private:
    void Refresh();
};

}  // namespace ll
