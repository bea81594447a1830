#pragma once
#include <string>

#include "foundation/CharacterTypes.h"
#include "foundation/DeathType.h"
#include "publisher/ContentId.h"

namespace ll {

// The game's only way to report what happens in a life to the analytics
// services. Safe to call at any time, also before the kit has started.
class AnalyticsAdapter {
public:
    // The tutorial starts at its first step.
    static void LogTutorialStart();
    // The tutorial start finds the tutorial switched off.
    static void LogTutorialSkipped();
    // `step` is the step's position in the tutorial plus 1.
    static void LogTutorialStepCompletion(int step);
    static void LogTutorialCompletion();
    // A job at or above the highest position reached so far; `value` is that position plus 1.
    static void LogHighestJob(int value);
    // The shop, the roulette or the slot machine opens.
    static void LogContentView(ContentId content);
    // The death screen's sequence starts.
    static void LogCharacterDeath(DeathType reason);
    // Revived by ads or by the revival offer.
    static void LogCharacterRevive();
    // A new character has been created and saved, just before the game scene opens.
    static void LogCharacterSelect(Sex sex, Race race);
    // Health or mood was set to 20 or less.
    static void LogStatsDrop();
    // Kept for the push notification layer; reports nothing.
    static void SetDeviceToken(const std::string& token);
};

}  // namespace ll
