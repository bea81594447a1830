#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/MediationService.h"

namespace ll {

// How our stand-in plays its ads.
struct LocalMediationConfig {
    float adSeconds = 5.0F;
    std::string network = "LocalHouseAds";
    double revenue = 0.0;  // 0: the impressions carry no revenue
    // The development mode's stand-in: the kit never loads there, so an ad always counts as ready.
    bool alwaysReady = false;
};

// Plays one ad: shows it for `seconds` and calls `finished` when it is over.
using AdPresenter = std::function<void(const std::string& placement, float seconds, std::function<void()> finished)>;

// Our stand-in for the mediation service. It initializes and loads on the
// frame after being asked, and plays each ad through the presenter the game
// gives it (a full-screen placeholder), or by counting down on its own.
class LocalMediationService final : public MediationService {
public:
    explicit LocalMediationService(LocalMediationConfig config) : config_(std::move(config)) {}

    void SetPresenter(AdPresenter presenter) { presenter_ = std::move(presenter); }
    // The next `count` loads fail, as when no network has an ad to give.
    void FailNextLoads(int count) { failingLoads_ = count; }
    // How the next ad shown ends: played through and rewarded, failing to show, or closed by the
    // player before its end (no reward). Later ads play through again.
    enum class Answer { Ok, Fail, CloseEarly };
    void AnswerNextShow(Answer answer) { nextAnswer_ = answer; }

    void Init(const std::string& appKey) override;
    void ValidateIntegration() override {}
    void SetConsent(bool) override {}
    void SetMetaData(const std::string&, const std::string&) override {}
    void SetManualLoadRewardedVideo(bool manual) override { manualLoad_ = manual; }
    void LoadRewardedVideo() override { loadPending_ = true; }
    void ShowRewardedVideo(const std::string& placement) override;
    bool IsRewardedVideoAvailable() const override { return available_ || config_.alwaysReady; }
    std::string AdvertiserId() const override { return {}; }
    void OnApplicationPause(bool paused) override { paused_ = paused; }
    void Poll(float realSeconds) override;

private:
    MediationAdInfo Info() const { return {config_.network, "rewarded_video", config_.network, config_.revenue}; }
    void Finish(bool rewarded);

    LocalMediationConfig config_;
    AdPresenter presenter_;
    int failingLoads_ = 0;
    Answer nextAnswer_ = Answer::Ok;
    bool closesEarly_ = false;
    bool initPending_ = false;
    bool initialized_ = false;
    bool manualLoad_ = false;
    bool loadPending_ = false;
    bool available_ = false;
    bool paused_ = false;
    bool countingDown_ = false;
    float remaining_ = 0.0F;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // watched by the ads being played
};

}  // namespace ll
