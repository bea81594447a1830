/*
 * Relays a mediation bridge's rewarded-video callbacks as the listener's own events, and sends
 * show and load requests the other way. Init stores the bridge and joins the relays, so it has to
 * come first: until then IsAvailable answers false, Show logs a warning and gives up, and Load
 * silently does nothing. The bridge is held as a plain pointer and must stay alive for as long as
 * this object uses it.
 */
#include "publisher/RewardedVideoListener.h"

#include "publisher/KorvalinLogger.h"

namespace ll {

void RewardedVideoListener::Init(IMediationBridge& bridge) {
    // Emptied first, so that a second Init does not leave the earlier relays beside the new ones.
    relays_.Clear();
    _mediation = &bridge;
    bridge.SetManualLoadRewardedVideo(true);
    relays_ += bridge.OnAdReady().Join([] { KorvalinLogger::Log("Rewarded video ready"); });
    relays_ += bridge.OnAdShowFailed().Join([](const std::string&) { KorvalinLogger::LogError("Rewarded video show failed"); });
    relays_ += bridge.OnAdRequested().Join([this](const std::string& source) { OnAdRequested.Raise(source); });
    relays_ +=
        bridge.SubscribeAdOpened([this](const std::string& source, const AdInfo& info) { OnAdOpened.Raise(source, info); });
    relays_ += bridge.SubscribeAdClosed([this](const std::string& source) { OnAdClosed.Raise(source); });
    // Both availability callbacks feed the one event with the bridge's flag unchanged, so
    // receivers go by the value and not by which callback fired.
    relays_ += bridge.SubscribeAdAvailable([this](bool available) { OnAvailabilityChanged.Raise(available); });
    relays_ += bridge.SubscribeAdUnavailable([this](bool available) { OnAvailabilityChanged.Raise(available); });
    relays_ += bridge.SubscribeAdLoadFailed([this](const std::string& source) { OnAdLoadFailed.Raise(source); });
    relays_ += bridge.SubscribeAdShowFailed([this](const std::string& source) { OnAdShowFailed.Raise(source); });
    // The reward callback, not the closing of the ad, is what raises OnAdCompleted.
    relays_ += bridge.SubscribeAdRewarded([this](const std::string& source) { OnAdCompleted.Raise(source); });
    relays_ += bridge.SubscribeAdClicked([this](const std::string& source) { OnAdClicked.Raise(source); });
    KorvalinLogger::Log("Rewarded ads initialized");
}

bool RewardedVideoListener::IsAvailable() const { return _mediation != nullptr && _mediation->IsRewardedVideoAvailable(); }

void RewardedVideoListener::Show(const std::string& adSource) {
    if (_mediation == nullptr) {
        KorvalinLogger::LogWarning("Rewarded video requested before the mediation was set up (" + adSource + ")");
        return;
    }
    _mediation->ShowRewardedVideo(adSource);
}

void RewardedVideoListener::Show(const std::string& adSource, const std::string& placement) {
    if (_mediation == nullptr) {
        KorvalinLogger::LogWarning("Rewarded video requested before the mediation was set up (" + adSource + ")");
        return;
    }
    _mediation->ShowRewardedVideo(adSource, placement);
}

void RewardedVideoListener::Load() {
    if (_mediation != nullptr) _mediation->LoadRewardedVideo();
}

}  // namespace ll
