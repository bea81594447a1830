/*
 * Writes the player's money into a label on enabling and on every MoneyChanged, doing nothing
 * while label or player is missing.
 */
#include "views/chance/PlayerMoneyReadout.h"

#include "core/Player.h"
#include "engine/ui/Label.h"
#include "foundation/F.h"

namespace ll {

void PlayerMoneyReadout::OnEnable() {
    Listen(Player::MoneyChanged, [this] { Refresh(); });
    Refresh();
}

void PlayerMoneyReadout::Refresh() {
    if (value != nullptr && Player::TryInstance() != nullptr) value->SetText(F::GetString(Player::Money()));
}

}  // namespace ll
