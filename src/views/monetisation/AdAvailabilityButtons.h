#pragma once
#include <vector>

#include "engine/Component.h"

namespace ll {

class Button;
class Object;

// Keeps a screen's ad buttons in step with whether an ad can be shown: some disappear
// without an ad, others stay in place, greyed and deaf to taps. It sits on an object that
// stays active, since a hidden button's own components hear nothing.
class AdAvailabilityButtons : public Component {
public:
    std::vector<Object*> hideIfNoAds;
    std::vector<Button*> disableIfNoAds;
    float disabledAlpha = 0.45F;

protected:
    void OnEnable() override;

private:
    void Apply();
};

}  // namespace ll
