#pragma once
#include <functional>
#include <string>

#include "engine/Event.h"
#include "publisher/AdInfo.h"

namespace ll {

// Stands between the kit and the mediation service, so that nothing else in
// the kit depends on the service's own interface. Every relayed event carries
// the ad source the game gave when it last showed an ad.
class IMediationBridge {
public:
    using SourceEvent = Event<const std::string&>;
    using SourceRelay = std::function<void(const std::string&)>;
    virtual ~IMediationBridge() = default;

    virtual Event<>& OnAdReady() = 0;
    virtual SourceEvent& OnAdRequested() = 0;
    virtual SourceEvent& OnAdCompleted() = 0;
    virtual SourceEvent& OnAdClosed() = 0;
    virtual SourceEvent& OnAdLoadFailed() = 0;
    virtual SourceEvent& OnAdShowFailed() = 0;
    virtual Event<bool>& OnAvailabilityChanged() = 0;
    virtual Event<const std::string&, const AdInfo&>& OnAdOpened() = 0;
    virtual SourceEvent& OnAdClicked() = 0;

    virtual void Init() = 0;
    virtual void ValidateIntegration() = 0;
    // Logs whether the service starts with an advertiser identifier; true when it has none.
    virtual bool InitiatingWithoutAdvertising() = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void SetCOPPA(bool value) = 0;
    virtual void OnApplicationPause(bool isPaused) = 0;
    virtual void SubscribeSdkInitializationCompleted(std::function<void()> action) = 0;
    virtual void SubscribeImpressionDataReady() = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowRewardedVideo(const std::string& adSource) = 0;
    virtual void ShowRewardedVideo(const std::string& adSource, const std::string& placement) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void SetManualLoadRewardedVideo(bool isOn) = 0;
    virtual std::string AdvertiserId() const = 0;

    // Each joins the relay to the bridge's event and hooks the service's matching one.
    [[nodiscard]] virtual Subscription SubscribeAdOpened(std::function<void(const std::string&, const AdInfo&)> relay) = 0;
    [[nodiscard]] virtual Subscription SubscribeAdClosed(SourceRelay relay) = 0;
    [[nodiscard]] virtual Subscription SubscribeAdAvailable(std::function<void(bool)> relay) = 0;
    [[nodiscard]] virtual Subscription SubscribeAdUnavailable(std::function<void(bool)> relay) = 0;
    [[nodiscard]] virtual Subscription SubscribeAdLoadFailed(SourceRelay relay) = 0;
    [[nodiscard]] virtual Subscription SubscribeAdShowFailed(SourceRelay relay) = 0;
    [[nodiscard]] virtual Subscription SubscribeAdRewarded(SourceRelay relay) = 0;
    [[nodiscard]] virtual Subscription SubscribeAdClicked(SourceRelay relay) = 0;
};

}  // namespace ll
