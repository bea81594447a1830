#pragma once
#include <string>

#include "engine/Event.h"
#include "foundation/RewardedVideos.h"
#include "publisher/AdInfo.h"
#include "publisher/IMediationBridge.h"

namespace ll {

// What the game and the kit's analytics talk to about rewarded videos: whether
// one is ready, showing one, and the ad's life as events with the ad source.
class RewardedVideoListener : public RewardedVideoSource {
public:
    Event<const std::string&> OnAdRequested;
    Event<const std::string&> OnAdCompleted;
    Event<const std::string&> OnAdClosed;
    Event<const std::string&> OnAdLoadFailed;
    Event<const std::string&> OnAdShowFailed;
    Event<bool> OnAvailabilityChanged;
    Event<const std::string&, const AdInfo&> OnAdOpened;
    Event<const std::string&> OnAdClicked;

    void Init(IMediationBridge& bridge);
    // False while no bridge is set up.
    bool IsAvailable() const override;
    void Show(const std::string& adSource) override;
    void Show(const std::string& adSource, const std::string& placement);
    void Load();

    PlacementEvent& AdCompleted() override { return OnAdCompleted; }
    PlacementEvent& AdClosed() override { return OnAdClosed; }
    PlacementEvent& AdShowFailed() override { return OnAdShowFailed; }

private:
    IMediationBridge* _mediation = nullptr;
    Subscriptions relays_;
};

}  // namespace ll
