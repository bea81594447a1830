#pragma once
#include <vector>

#include "engine/Component.h"
#include "foundation/CharacterTypes.h"

namespace ll {

class Object;

// A panel part that shows either its health content or its mood content.
class HealthMoodSwitcher : public Component {
public:
    std::vector<Object*> healthObjects;
    std::vector<Object*> moodObjects;

    void Open(Stat stat);
    // The rewarded ad of the statistic shown: health or mood grows by 20.
    void ShowAd();
    // The statistic last opened.
    Stat statBuffer = Stat::Health;
};

}  // namespace ll
