/*
 * Starts the ad mediation, keeps it running and takes it down again. InitAsync makes sure there is
 * a service, builds the bridge on it, and waits until the bridge's completion callback has loaded
 * the first rewarded video. The service lives in a slot outside the object, while the bridge
 * belongs to the object and refers to that service, so the bridge has to go before the service is
 * replaced or dropped.
 */
#include "publisher/Advertisement.h"

#include "engine/Time.h"
#include "platform/ads/LocalMediationService.h"
#include "publisher/Analytics.h"
#include "publisher/IronSourceMediation.h"
#include "publisher/KitPlatform.h"
#include "publisher/KorvalinLogger.h"

namespace ll {
namespace {
std::unique_ptr<MediationService>& ServiceSlot() {
    static std::unique_ptr<MediationService> service;
    return service;
}
// A service the kit made itself goes with the kit; one a test gave stays until replaced.
bool& ServiceMadeByKit() {
    static bool made = false;
    return made;
}

AdPresenter& PresenterSlot() {
    static AdPresenter presenter;
    return presenter;
}

// Our stand-in plays each ad through the presenter the game's views installed: a full-screen
// placeholder the player sits through.
std::unique_ptr<MediationService> MakeLocalService(LocalMediationConfig config) {
    // Overrides whatever the caller's settings say; config is a copy, so those settings stay as
    // they are.
    config.alwaysReady = KitPlatform::IsEditor();
    auto service = std::make_unique<LocalMediationService>(config);
    service->SetPresenter(PresenterSlot());
    return service;
}
}  // namespace

// Makes a service with default settings when there is none yet. InitAsync then finds the slot
// filled and leaves settings.localMediation unused.
MediationService& Advertisement::Service() {
    if (!ServiceSlot()) {
        ServiceSlot() = MakeLocalService(LocalMediationConfig{});
        ServiceMadeByKit() = true;
    }
    return *ServiceSlot();
}

void Advertisement::SetAdPresenter(AdPresenter presenter) { PresenterSlot() = std::move(presenter); }

void Advertisement::UseService(std::unique_ptr<MediationService> service) {
    // The bridge was built on the old service and unhooks from it as it goes, so it must be
    // destroyed while that service still exists.
    _mediation.reset();
    ServiceSlot() = std::move(service);
    ServiceMadeByKit() = false;
}

void Advertisement::ValidateIntegration() {
    if (_mediation) _mediation->ValidateIntegration();
}

// Both parameters are references held by the coroutine, so they must outlive its run. A failure
// during the start is stored in result.error rather than thrown to the caller.
Sequence Advertisement::InitAsync(const AdvertisementSettings& settings, AsyncResult& result) {
    try {
        KorvalinLogger::Log("Advertisement initialization started");
        if (!ServiceSlot()) {
            ServiceSlot() = MakeLocalService(settings.localMediation);
            ServiceMadeByKit() = true;
        }
        _mediation = std::make_unique<IronSourceMediation>(settings.levelPlay.AppKey(), Service());
        if (!settings.useRewardedVideo) {
            KorvalinLogger::LogError("No ad type used");
            co_return;
        }
        StartMediation();
    } catch (...) {
        result.error = std::current_exception();
        co_return;
    }
    // Waits over later frames for OnMediationInitialized to set the flag.
    co_await Until([this] { return _isInitialized; });
}

void Advertisement::StartMediation() {
    IMediationBridge& bridge = *_mediation;
    KorvalinLogger::Log("Mediator initialization started");
    // Subscribed before Init, so that a completion reported during Init itself is not missed.
    bridge.SubscribeSdkInitializationCompleted([this] { OnMediationInitialized(); });
    // Read once at the start and handed over before Init.
    const bool consent = Analytics::TrackingEnabled();
    bridge.SetConsent(consent);
    KorvalinLogger::Log(std::string("Mediator consent set to ") + (consent ? "True" : "False"));
    bridge.SetMetaData("Facebook_IS_CacheFlag", "IMAGE");
    bridge.SetMetaData("Meta_Mixed_Audience", "true");
    bridge.SetCOPPA(false);
    RewardedVideo.Init(bridge);
    rewardedLease_ = RewardedVideos::Lend(RewardedVideo);
    bridge.SubscribeImpressionDataReady();
    bridge.InitiatingWithoutAdvertising();
    bridge.Init();
}

// Relies on RewardedVideo.Init having run in StartMediation. The flag set here ends the wait in
// InitAsync and lets pauses through to the bridge.
void Advertisement::OnMediationInitialized() {
    KorvalinLogger::Log("Mediator initialized");
    RewardedVideo.Load();
    _isInitialized = true;
    KorvalinLogger::Log("Advertisement initialized");
}

void Advertisement::Update() {
    if (_mediation) Service().Poll(Time::unscaledDeltaTime);
}

void Advertisement::OnApplicationPause(bool paused) {
    if (_isInitialized && _mediation) _mediation->OnApplicationPause(paused);
}

void Advertisement::OnDestroy() {
    // The lease goes first, then the bridge, then the service, so nothing is torn down while
    // something built on it remains.
    rewardedLease_.Reset();
    // The bridge unhooks the service's events, which call back into this object, as it goes.
    _mediation.reset();
    if (ServiceMadeByKit()) ServiceSlot().reset();
}

}  // namespace ll
