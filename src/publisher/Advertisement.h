#pragma once
#include <memory>

#include "engine/Component.h"
#include "foundation/RewardedVideos.h"
#include "platform/ads/LocalMediationService.h"
#include "platform/ads/MediationService.h"
#include "publisher/AsyncResult.h"
#include "publisher/IMediationBridge.h"
#include "publisher/PublishingSettings.h"
#include "publisher/RewardedVideoListener.h"

namespace ll {

// Starts the rewarded-video mediation from the kit's settings and owns the
// listener that the game and analytics talk to.
class Advertisement : public Component {
public:
    RewardedVideoListener RewardedVideo;

    // Does not finish until the mediation reports that it is initialized.
    // `settings` must outlive the sequence.
    Sequence InitAsync(const AdvertisementSettings& settings, AsyncResult& result);
    bool IsInitialized() const { return _isInitialized; }
    // Asks the service to check its integration; a developer tool.
    static void ValidateIntegration();

    // The service the kit talks to; our stand-in unless a test gives another.
    static MediationService& Service();
    static void UseService(std::unique_ptr<MediationService> service);
    // What plays an ad of the kit's own stand-in service; without one the service counts the ad down unseen.
    static void SetAdPresenter(AdPresenter presenter);
    static IMediationBridge* Mediation() { return _mediation.get(); }

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void StartMediation();
    void OnMediationInitialized();

    static inline std::unique_ptr<IMediationBridge> _mediation;
    RewardedVideos::Lease rewardedLease_;  // the game's ad gate shows ads through RewardedVideo
    bool _isInitialized = false;
};

}  // namespace ll
