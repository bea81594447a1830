#pragma once
#include "engine/Component.h"

namespace ll {

class FadeGroup;

// What the player sees and hears of the ad gate around the ads themselves: the music
// rests while an ad plays, and a short notice says so when no ad can be shown.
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
