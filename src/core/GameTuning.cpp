/*
 * Loads the tuning file and copies the player's monthly rates and the clock's day length into the
 * two objects it is given.
 */
#include "core/GameTuning.h"

#include "core/Player.h"
#include "core/TimeController.h"
#include "engine/data/DesignerData.h"

namespace ll {

void ApplyGameTuning(Player& player, TimeController& clock) {
    const DataRecord tuning = DataRecord::LoadFile("data/tuning.json");
    const DataRecord playerTuning = tuning.Object("Player");
    player.healthPerMonth = playerTuning.Float("healthPerMonth");
    player.moodPerMonth = playerTuning.Float("moodPerMonth");

    const DataRecord clockTuning = tuning.Object("TimeController");
    // These limits are the ones SetSecondForDay clamps to.
    clock.SetSecondForDay(clockTuning.FloatWithin("SecondForDay", TimeController::ShortestDay, TimeController::LongestDay));
}

}  // namespace ll
