#pragma once
#include "engine/Component.h"

namespace ll {

class FadeGroup;

// What the player sees of the ad gate around the ads themselves: a short notice when no ad
// can be shown, and the shop when the gate sends the player there.
class AdGateView : public Component {
public:
    FadeGroup* noAdsNotice = nullptr;
    float noticeSeconds = 2.5F;

protected:
    void OnEnable() override;

private:
    void ShowNoAdsNotice();
    Sequence HideNoticeLater();

    int hiding_ = 0;
};

}  // namespace ll
