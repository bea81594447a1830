#pragma once

namespace ll {

class Player;
class TimeController;

// Applies the game scene's tuning values from assets/data/tuning.json.
// A missing or mistyped value raises DataError naming the file and the field.
void ApplyGameTuning(Player& player, TimeController& clock);

}  // namespace ll
