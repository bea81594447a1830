/*
 * Copies the designers' numbers from the tuning file into the player and the clock, replacing the
 * defaults those classes declare. Fields are set one by one as they are read, so an error at a
 * later field leaves the earlier ones already changed.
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
    player.deltaSize = playerTuning.Float("deltaSize");
    player.pulsatingTime1 = playerTuning.Float("pulsatingTime1");
    player.pulsatingTimeWait1 = playerTuning.Float("pulsatingTimeWait1");
    player.pulsatingTime2 = playerTuning.Float("pulsatingTime2");
    player.pulsatingTimeWait2 = playerTuning.Float("pulsatingTimeWait2");

    const DataRecord clockTuning = tuning.Object("TimeController");
    // The setter clamps to these same limits silently; passing them to the read as well puts the
    // check before the set.
    clock.SetSecondForDay(clockTuning.FloatWithin("SecondForDay", TimeController::ShortestDay, TimeController::LongestDay));
    clock.ColorBaffed = clockTuning.ColorValue("ColorBaffed");
}

}  // namespace ll
