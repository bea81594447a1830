#pragma once
#include <string>
#include <vector>

#include "catalogue/EffectLevel.h"
#include "platform/DateTime.h"

namespace ll {

// A quick boost that trades money for health or mood, once per cooldown of game days.
struct Quick {
    std::string key;
    std::string sprite;  // a drawing backend name, "emoji:<utf8>"
    bool isHealth = true;
    int cost = 0;
    int cooldown = 0;                        // game days
    int minWork = -1;                        // the lowest power of the current main job that allows it; 0 or less: no job needed
    std::vector<EffectLevel> effectLevels;   // never empty in a loaded catalogue
    DateTime dateLastUse = DateTime::Min();  // a game date

    // The strength for the best job ever held, rounded down to hundredths.
    float GetEffectValue() const;

    std::string CommonKey() const { return (isHealth ? "Health" : "Mood") + key; }
    std::string NameKey() const { return CommonKey() + "Name"; }
    std::string DescriptionKey() const { return CommonKey() + "Description"; }
};

}  // namespace ll
