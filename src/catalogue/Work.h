#pragma once
#include <string>

#include "catalogue/Requirement.h"
#include "foundation/CatalogueTypes.h"

namespace ll {

// A main job or a side job in one section of the career.
struct Work {
    std::string key;
    std::string sprite;  // a drawing backend name, "emoji:<utf8>"
    std::string Splash;  // the large picture of the detail panel
    int power = 0;       // rank; jobs of one section and the quick boosts compare it
    int salary = 0;
    bool isAdditional = false;
    Work* nextWork = nullptr;
    Requirement requirement;
    bool hasGetKey = false;
    WorkSection workSection = WorkSection::s0;
    float rewardAd = 1.0F;  // factor of the reward money
    int exp = -1;           // months worked; -1 never taken
    bool wasWarning = false;

    // Whether the job can be taken now.
    bool GetIsAffordable() const;

    std::string CommonKey() const { return "Work" + key; }
    std::string NameKey() const { return CommonKey() + "Name"; }
    std::string DescriptionKey() const { return CommonKey() + "Description"; }
    std::string GetKey() const { return "TextGet" + CommonKey(); }
};

}  // namespace ll
