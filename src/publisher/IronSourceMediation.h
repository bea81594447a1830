/*
 * Fits one MediationService to the interface that MediationBase keeps state and events for.
 * Requests go down to the service, several of them forwarded inline unchanged, and its callbacks
 * come up through the private Handle methods, which raise the base class's events. The Subscribe
 * methods connect the two directions, so they belong before the calls whose outcome the caller
 * wants to hear.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/MediationService.h"
#include "publisher/MediationBase.h"

namespace ll {

// The bridge to the LevelPlay mediation service. In the editor it never asks
// the service for an ad and plays a whole ad at once instead.
class IronSourceMediation final : public MediationBase {
public:
    static constexpr const char* DefaultPlacement = "DefaultRewardedVideo";

    IronSourceMediation(std::string appKey, MediationService& service);
    // The service's events call back into this bridge; they are unhooked with it.
    ~IronSourceMediation() override;
    // The hooked handlers hold this object's address, and a copy's destructor would unhook the
    // handlers of the original.
    IronSourceMediation(const IronSourceMediation&) = delete;
    IronSourceMediation& operator=(const IronSourceMediation&) = delete;

    void Init() override;
    void ValidateIntegration() override { service_.ValidateIntegration(); }
    bool InitiatingWithoutAdvertising() override;
    void SetMetaData(const std::string& key, const std::string& value) override { service_.SetMetaData(key, value); }
    void SetConsent(bool consent) override { service_.SetConsent(consent); }
    void SetCOPPA(bool value) override;
    void OnApplicationPause(bool isPaused) override { service_.OnApplicationPause(isPaused); }
    // Call it before Init, which in the editor runs the action immediately and only once.
    void SubscribeSdkInitializationCompleted(std::function<void()> action) override;
    void SubscribeImpressionDataReady() override;
    void LoadRewardedVideo() override;
    // Shows with DefaultPlacement.
    void ShowRewardedVideo(const std::string& adSource) override;
    void ShowRewardedVideo(const std::string& adSource, const std::string& placement) override;
    bool IsRewardedVideoAvailable() const override { return service_.IsRewardedVideoAvailable(); }
    void SetManualLoadRewardedVideo(bool isOn) override { service_.SetManualLoadRewardedVideo(isOn); }
    std::string AdvertiserId() const override { return service_.AdvertiserId(); }

    Subscription SubscribeAdOpened(std::function<void(const std::string&, const AdInfo&)> relay) override;
    Subscription SubscribeAdClosed(SourceRelay relay) override;
    // This relay is called only with true and the one for SubscribeAdUnavailable only with false.
    Subscription SubscribeAdAvailable(std::function<void(bool)> relay) override;
    Subscription SubscribeAdUnavailable(std::function<void(bool)> relay) override;
    Subscription SubscribeAdLoadFailed(SourceRelay relay) override;
    Subscription SubscribeAdShowFailed(SourceRelay relay) override;
    Subscription SubscribeAdRewarded(SourceRelay relay) override;
    Subscription SubscribeAdClicked(SourceRelay relay) override;

private:
    void HandleAvailable(const MediationAdInfo& info);
    void HandleUnavailable();
    void HandleLoadFailed(const std::string& error);
    void HandleShowFailed(const std::string& error, const MediationAdInfo& info);
    void HandleOpened(const MediationAdInfo& info);
    void HandleClicked();
    void HandleRewarded();
    void HandleClosed();
    static void ReportImpression(const ImpressionData& impression);

    std::string _appKey;
    // Not owned; it must outlive the bridge, whose destructor still writes to the service's
    // events.
    MediationService& service_;
};

}  // namespace ll
