#pragma once
#include <string>
#include <vector>

#include "platform/DateTime.h"

namespace ll {

class DataRecord;

// When the character speaks up on the main screen and what it says: a remark about whichever
// of health and mood is lower, every few game days, until the player taps it away.
class PlayerSpeech {
public:
    int cooldownMin = 3;
    int cooldownMax = 6;  // excluded
    std::vector<std::string> keysHealth80, keysHealth50, keysHealth25, keysHealth00;
    std::vector<std::string> keysMood80, keysMood50, keysMood25, keysMood00;
    // Remarks about eating better: said only while the food is poorer than the body asks for.
    std::vector<std::string> keysPoorFood;

    DateTime lastSpeechDay;
    int cooldown = 1;
    std::string currentKey;

    void ApplyTuning(const DataRecord& tuning);
    bool IsDue(const DateTime& now) const { return now > lastSpeechDay.AddDays(cooldown); }
    // Draws the remark for these stats and this food and remembers it; a band with nothing that
    // fits says nothing.
    const std::string& Speak(const DateTime& now, float health, float mood, bool poorFood = true);
    // The remark on screen still speaks of the character as it is now.
    bool StillFits(float health, float mood, bool poorFood) const;
    // The bubble was tapped away: the next remark waits a new cooldown.
    void Dismiss(const DateTime& now);
    // The key list of the lower stat's band.
    const std::vector<std::string>& KeysFor(float health, float mood) const;

private:
    std::vector<std::string> Fitting(float health, float mood, bool poorFood) const;
};

}  // namespace ll
