#pragma once
#include "catalogue/ItemsController.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "monetisation/AdsController.h"
#include "platform/ads/LocalMediationService.h"
#include "publisher/IronSourceMediation.h"
#include "publisher/RewardedVideoListener.h"
#include "support/GameFixture.h"

namespace ll::testing {

// The game scene with the ad gate talking to our mediation stand-in through the kit's
// own bridge and listener; the test decides when an ad is ready and when it ends.
class AdsTest : public GameSceneTest {
protected:
    static constexpr float AdSeconds = 0.5F;

    void SetUp() override {
        GameSceneTest::SetUp();
        listener_.Init(bridge_);
        bridge_.Init();
        service_.Poll(0.0F);  // initialized
        lease_ = RewardedVideos::Lend(listener_);
        if (!NetworkHasAds()) service_.FailNextLoads(1'000'000);
        LoadAd();
    }

    virtual bool NetworkHasAds() const { return true; }
    void TearDown() override {
        lease_.Reset();
        GameSceneTest::TearDown();
    }
    static AdsController& Gate() { return AdsController::Instance(); }
    static bool ClockStopped() { return TimeController::Instance().isStoped(); }

    // The network has an ad ready; the gate hears of it at its next check.
    void LoadAd() {
        listener_.Load();
        service_.Poll(0.0F);
        Gate().CheckCurrentAvailability(false);
    }
    void FinishAd() { service_.Poll(AdSeconds * 2.0F); }
    // Asks for the ad, sits through it, and lets the next one load.
    void WatchAd(AdSource source) {
        AdsController::ShowAd(source);
        FinishAd();
        LoadAd();
    }

    LocalMediationService service_{LocalMediationConfig{AdSeconds, "TestNetwork"}};
    IronSourceMediation bridge_{"test-app-key", service_};
    RewardedVideoListener listener_;
    RewardedVideos::Lease lease_;
};

}  // namespace ll::testing
