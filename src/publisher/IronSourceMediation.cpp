/*
 * Translates the callbacks of a MediationService into the events kept by MediationBase, and starts
 * the loading and showing of rewarded video. Each SubscribeAd method points one service callback
 * at its Handle method and joins the caller to the event that handler raises, so a handler's side
 * effects, such as reloading after a close, happen on a device only once somebody has subscribed.
 * The ad source and placement saved by ShowRewardedVideo label the events that follow. In the
 * editor the service is not asked to initialize, load or show, and a show calls the handlers
 * directly.
 */
#include "publisher/IronSourceMediation.h"

#include "platform/analytics/DevToDevService.h"
#include "platform/analytics/FirebaseService.h"
#include "publisher/KitPlatform.h"
#include "publisher/KorvalinLogger.h"

namespace ll {

IronSourceMediation::IronSourceMediation(std::string appKey, MediationService& service)
    : _appKey(std::move(appKey)), service_(service) {}

// The callbacks capture this bridge, so the whole set is emptied before it goes; otherwise the
// service could still call into a destroyed object.
IronSourceMediation::~IronSourceMediation() { service_.events = MediationEvents{}; }

// In the editor completion is reported from inside this call, so
// SubscribeSdkInitializationCompleted has to run first or the notice is lost.
void IronSourceMediation::Init() {
    service_.events.adReady = [this] { OnAdReady().Raise(); };
    if (KitPlatform::IsEditor()) {
        if (service_.events.initialized) service_.events.initialized();
        return;
    }
    service_.Init(_appKey);
}

bool IronSourceMediation::InitiatingWithoutAdvertising() {
    const std::string id = service_.AdvertiserId();
    // An empty id is the sign of a missing one and yields true; a found id yields false.
    if (id.empty()) {
        KorvalinLogger::Log("IronSource initiating without advertising id");
        return true;
    }
    KorvalinLogger::Log("IronSource initiating with advertising id (" + id + ")");
    return false;
}

void IronSourceMediation::SetCOPPA(bool value) {
    // Each ad network's child-directed-treatment flag, written as the boolean's text.
    const std::string text = value ? "True" : "False";
    // False is written out too: SetCOPPA(false) sends "False" under each of these keys instead of
    // leaving them unset.
    for (const char* key :
         {"Vungle_coppa", "AdMob_TFCD", "AdMob_TFUA", "InMobi_AgeRestricted", "Mintegral_COPPA", "Chartboost_Coppa"}) {
        service_.SetMetaData(key, text);
    }
}

void IronSourceMediation::SubscribeSdkInitializationCompleted(std::function<void()> action) {
    // There is a single slot, so a second call replaces the first action instead of adding to it.
    service_.events.initialized = std::move(action);
}

void IronSourceMediation::SubscribeImpressionDataReady() {
    service_.events.impression = [](const ImpressionData& impression) { ReportImpression(impression); };
}

void IronSourceMediation::ReportImpression(const ImpressionData& impression) {
    // The test is for a present revenue, not a positive one: an amount of 0 is still reported. It
    // must stay ahead of the dereferences below.
    if (!impression.revenue || KitPlatform::IsEditor()) return;
    FirebaseService::Shared().LogEvent("ad_impression", {{"ad_platform", std::string("ironSource")},
                                                         {"ad_source", impression.adNetwork},
                                                         {"ad_unit_name", impression.instanceName},
                                                         {"ad_format", impression.adUnit},
                                                         {"currency", std::string("USD")},
                                                         {"value", *impression.revenue}});
    DevToDevService::Shared().AdImpression(impression.adNetwork, *impression.revenue, impression.placement, impression.adUnit);
}

void IronSourceMediation::LoadRewardedVideo() {
    if (!KitPlatform::IsEditor()) service_.LoadRewardedVideo();
    KorvalinLogger::Log("Ad loading started");
}

void IronSourceMediation::ShowRewardedVideo(const std::string& adSource) { ShowRewardedVideo(adSource, DefaultPlacement); }

void IronSourceMediation::ShowRewardedVideo(const std::string& adSource, const std::string& placement) {
    // Both are saved before any event is raised, because the handlers take no source or placement
    // of their own and read these fields.
    _adSource = adSource;
    _placement = placement;
    OnAdRequested().Raise(adSource);
    if (!KitPlatform::IsEditor()) {
        service_.ShowRewardedVideo(placement);
        return;
    }
    // The simulated ad runs its whole course before this method returns. The blank info means that
    // only the placement is filled in from the request.
    HandleOpened(MediationAdInfo{});
    HandleClicked();
    HandleRewarded();
    HandleClosed();
}

void IronSourceMediation::HandleAvailable(const MediationAdInfo& info) {
    // A successful load ends the run of failures: after three failed loads the count is 3, and
    // here it returns to 0.
    _retryAttempt = 0;
    KorvalinLogger::Log("Rewarded video loaded (" + info.adNetwork + ")");
    OnAvailabilityChanged().Raise(true);
}

void IronSourceMediation::HandleUnavailable() {
    KorvalinLogger::Log("Rewarded video unavailable");
    OnAvailabilityChanged().Raise(false);
}

void IronSourceMediation::HandleLoadFailed(const std::string& error) {
    // Counted before logging, so the first failure of a run reads "attempt 1".
    ++_retryAttempt;
    KorvalinLogger::LogError(error);
    KorvalinLogger::LogError("Rewarded video attempt " + std::to_string(_retryAttempt));
    // Carries the source of the latest show request, or an empty string if there was none.
    // Listeners hear of the failure before the next load is requested.
    OnAdLoadFailed().Raise(_adSource);
    LoadRewardedVideo();
}

void IronSourceMediation::HandleShowFailed(const std::string& error, const MediationAdInfo& info) {
    KorvalinLogger::LogError(info.adNetwork);
    KorvalinLogger::LogError(error);
    OnAdShowFailed().Raise(_adSource);
    LoadRewardedVideo();
}

void IronSourceMediation::HandleOpened(const MediationAdInfo& info) {
    OnAdOpened().Raise(_adSource, AdInfo{info.adNetwork, info.revenue, _placement, info.adUnit});
}

void IronSourceMediation::HandleClicked() {
    // Listeners run before the count is cleared, so RetryAttempt() read during this event gives
    // the old value; HandleRewarded clears it first.
    OnAdClicked().Raise(_adSource);
    _retryAttempt = 0;
}

void IronSourceMediation::HandleRewarded() {
    _retryAttempt = 0;
    OnAdCompleted().Raise(_adSource);
}

void IronSourceMediation::HandleClosed() {
    // The next ad is requested before listeners hear of the close.
    LoadRewardedVideo();
    OnAdClosed().Raise(_adSource);
}

Subscription IronSourceMediation::SubscribeAdOpened(std::function<void(const std::string&, const AdInfo&)> relay) {
    // Subscribing again assigns an equivalent callback, so earlier listeners still get the event
    // through the same handler.
    service_.events.opened = [this](const MediationAdInfo& info) { HandleOpened(info); };
    return OnAdOpened().Join(std::move(relay));
}

Subscription IronSourceMediation::SubscribeAdClosed(SourceRelay relay) {
    service_.events.closed = [this] { HandleClosed(); };
    return OnAdClosed().Join(std::move(relay));
}

Subscription IronSourceMediation::SubscribeAdAvailable(std::function<void(bool)> relay) {
    service_.events.available = [this](const MediationAdInfo& info) { HandleAvailable(info); };
    // Both availability subscriptions share one event that carries true or false; this filter
    // passes on only the true reports.
    return OnAvailabilityChanged().Join([relay = std::move(relay)](bool available) {
        if (available) relay(true);
    });
}

Subscription IronSourceMediation::SubscribeAdUnavailable(std::function<void(bool)> relay) {
    service_.events.unavailable = [this] { HandleUnavailable(); };
    return OnAvailabilityChanged().Join([relay = std::move(relay)](bool available) {
        if (!available) relay(false);
    });
}

Subscription IronSourceMediation::SubscribeAdLoadFailed(SourceRelay relay) {
    // This also switches on the counting and reloading done in HandleLoadFailed, which the service
    // reaches only through this callback.
    service_.events.loadFailed = [this](const std::string& error) { HandleLoadFailed(error); };
    return OnAdLoadFailed().Join(std::move(relay));
}

Subscription IronSourceMediation::SubscribeAdShowFailed(SourceRelay relay) {
    service_.events.showFailed = [this](const std::string& error, const MediationAdInfo& info) { HandleShowFailed(error, info); };
    return OnAdShowFailed().Join(std::move(relay));
}

Subscription IronSourceMediation::SubscribeAdRewarded(SourceRelay relay) {
    service_.events.rewarded = [this] { HandleRewarded(); };
    return OnAdCompleted().Join(std::move(relay));
}

Subscription IronSourceMediation::SubscribeAdClicked(SourceRelay relay) {
    service_.events.clicked = [this] { HandleClicked(); };
    return OnAdClicked().Join(std::move(relay));
}

}  // namespace ll
