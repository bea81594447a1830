/*
 * Passes each analytics report to the service loggers through one helper, FanOut, which also
 * writes the kit's log line. InitAsync prepares the services in a fixed order: consent first, then
 * AppsFlyer, DevToDev and Firebase, then the reachability tracker, and finally the hooks that turn
 * rewarded-video events into reports. The reports are static and need no component instance, while
 * the hooks belong to the component. The consent results are class-wide and are written by
 * ProcessConsentAsync and reset by Forget.
 */
#include "publisher/Analytics.h"

#include <exception>

#include "engine/Object.h"
#include "engine/StringFormat.h"
#include "platform/PreferencesStore.h"
#include "platform/analytics/FacebookService.h"
#include "platform/consent/ConsentService.h"
#include "publisher/Advertisement.h"
#include "publisher/AppsFlyerManager.h"
#include "publisher/DevToDevManager.h"
#include "publisher/FirebaseManager.h"
#include "publisher/GoogleConsentFlow.h"
#include "publisher/NetworkReachabilityTracker.h"
#include "publisher/FacebookLogger.h"
#include "publisher/ServiceLoggers.h"
#include "publisher/KitPlatform.h"
#include "publisher/KorvalinLogger.h"

namespace ll {
namespace {
// The running reward count is kept in the preferences under this key, so changing the text would
// start the count again from zero.
constexpr const char* kTotalRewardsKey = "[Korvalin].Advertisement.RewardedVideo.TotalRewardsReceived";
// The DevToDev and Firebase loggers build this number into an event name, so another value also
// renames the event they send.
constexpr int kRewardMilestone = 30;

// Filled by push_back because an initializer list would have to copy its elements, and unique_ptr
// cannot be copied. The order here is the order in which FanOut calls the loggers.
std::vector<std::unique_ptr<IInternalAnalyticsLogger>> MakeLoggers() {
    std::vector<std::unique_ptr<IInternalAnalyticsLogger>> loggers;
    loggers.push_back(std::make_unique<FacebookLogger>());
    loggers.push_back(std::make_unique<DevToDevLogger>());
    loggers.push_back(std::make_unique<AppsFlyerLogger>());
    loggers.push_back(std::make_unique<FirebaseLogger>());
    return loggers;
}
}  // namespace

// The list is built on the first call and then shared for the rest of the run. FanOut does not ask
// for it in the editor, so reports made there create no loggers.
const std::vector<std::unique_ptr<IInternalAnalyticsLogger>>& Analytics::Loggers() {
    static const auto loggers = MakeLoggers();
    return loggers;
}

// Calls `call` once per logger and then writes the log line, which appears in the editor too. The
// template is defined here and not in the header, so only this file can instantiate it.
template <class Call>
void Analytics::FanOut(Call&& call, const std::string& description) {
    if (!KitPlatform::IsEditor()) {
        for (const auto& logger : Loggers()) {
            // One service failing to take an event must not keep it from the others.
            try {
                call(*logger);
            } catch (const std::exception& error) {
                // The error is logged and the loop moves on, so the caller of a report does not
                // learn that a service failed.
                KorvalinLogger::LogException(error);
            }
        }
    }
    KorvalinLogger::Log("Analytics event triggered: " + description);
}

void Analytics::Log(const std::string& eventName) {
    FanOut([&](IInternalAnalyticsLogger& logger) { logger.Log(eventName); }, "Custom event (" + eventName + ")");
}

// Only the event's name reaches the kit's log line; the parameters go to the loggers alone.
void Analytics::Log(const std::string& eventName, const std::vector<EventParam>& parameters) {
    FanOut([&](IInternalAnalyticsLogger& logger) { logger.Log(eventName, parameters); }, "Custom event (" + eventName + ")");
}

void Analytics::LogTutorialStart() {
    FanOut([](IInternalAnalyticsLogger& logger) { logger.LogTutorialStart(); }, "Tutorial started");
}

void Analytics::LogTutorialSkipped() {
    FanOut([](IInternalAnalyticsLogger& logger) { logger.LogTutorialSkipped(); }, "Tutorial skipped");
}

void Analytics::LogTutorialStepCompletion(int step) {
    FanOut([&](IInternalAnalyticsLogger& logger) { logger.LogTutorialStepCompletion(step); },
           Format("Tutorial step ({0})", step));
}

void Analytics::LogTutorialCompletion() {
    FanOut([](IInternalAnalyticsLogger& logger) { logger.LogTutorialCompletion(); }, "Tutorial completed");
}

void Analytics::LogLevelUp(int level) {
    FanOut([&](IInternalAnalyticsLogger& logger) { logger.LogLevelUp(level); }, Format("Level up ({0})", level));
}

void Analytics::LogContentView(const std::string& contentId) {
    FanOut([&](IInternalAnalyticsLogger& logger) { logger.LogContentView(contentId); }, "Content view (" + contentId + ")");
}

// The Facebook, DevToDev and Firebase loggers ignore this report, but the log line is written all
// the same.
void Analytics::LogCrossPromoImpression(const std::string& appId, const std::string& campaign,
                                        const std::map<std::string, std::string>& parameters) {
    FanOut([&](IInternalAnalyticsLogger& logger) { logger.LogCrossPromoImpression(appId, campaign, parameters); },
           "Cross promo (" + appId + ", " + campaign + ")");
}

void Analytics::LogNetworkReachability(bool isReachable) {
    FanOut([&](IInternalAnalyticsLogger& logger) { logger.LogNetworkReachability(isReachable); },
           Format("Network reachability ({0})", isReachable ? "True" : "False"));
}

void Analytics::LogRewardedAdRequest(const std::string& adSource) {
    FanOut([&](IInternalAnalyticsLogger& logger) { logger.LogRewardedAdRequest(adSource); }, "Ad requested (" + adSource + ")");
}

void Analytics::LogRewardedAdImpression(const std::string& adSource) {
    FanOut([&](IInternalAnalyticsLogger& logger) { logger.LogRewardedAdImpression(adSource); },
           "Ad impression (" + adSource + ")");
}

void Analytics::LogRewardedAdClicked(const std::string& adSource) {
    FanOut([&](IInternalAnalyticsLogger& logger) { logger.LogRewardedAdClicked(adSource); }, "Ad clicked (" + adSource + ")");
}

void Analytics::LogRewardedAdRewardReceived(const std::string& adSource) {
    FanOut([&](IInternalAnalyticsLogger& logger) { logger.LogRewardedAdRewardReceived(adSource); },
           "Ad reward (" + adSource + ")");
    // Counting happens outside FanOut, so rewards received in the editor also move the stored
    // total.
    const int received = Prefs::GetInt(kTotalRewardsKey, 0) + 1;
    // With 29 stored, this reward makes 30 and 30 % 30 is 0, so the milestone is reported. At 60
    // it is reported again, still with the value 30, because the constant is passed and not the
    // total.
    if (received % kRewardMilestone == 0) {
        FanOut([](IInternalAnalyticsLogger& logger) { logger.LogRewardedAdRewardReceivedTimes(kRewardMilestone); },
               Format("Reward received {0} times", kRewardMilestone));
    }
    Prefs::SetInt(kTotalRewardsKey, received);
}

// Resets only what the consent step set. The stored reward count, the loggers and the
// rewarded-video hooks stay as they are.
void Analytics::Forget() {
    advertisingId_.clear();
    trackingEnabled_ = false;
}

// An error while the managers are checked or started is stored in `result` and ends the sequence,
// so Firebase, the tracker and the rewarded-video hooks are not reached. A failed consent flow is
// only logged and does not stop the start.
Sequence Analytics::InitAsync(const std::string& storeAppId, const AnalyticsSettings& settings, const GdprSettings& gdpr,
                              AsyncResult& result) {
    co_await ProcessConsentAsync(gdpr);
    Object& kit = GetObject();
    try {
        AppsFlyerManager* appsFlyer = kit.GetComponent<AppsFlyerManager>();
        DevToDevManager* devToDev = kit.GetComponent<DevToDevManager>();
        // All three managers are checked before the first one starts, so a missing one leaves none
        // of them half set up. The check also covers the Firebase pointer that is used unchecked
        // further down.
        if (appsFlyer == nullptr || devToDev == nullptr || kit.GetComponent<FirebaseManager>() == nullptr) {
            throw std::runtime_error("The publishing object lacks an analytics service manager");
        }
        appsFlyer->Init(storeAppId, settings.appsFlyer);
        // The AppsFlyer identifier is read only after that service's Init, so these two calls must
        // keep their order.
        devToDev->Init(settings.devToDev, AppsFlyerManager::UserId());
    } catch (...) {
        result.error = std::current_exception();
        co_return;
    }
    co_await kit.GetComponent<FirebaseManager>()->InitAsync();
    // The tracker is optional: without one the start simply goes on.
    if (auto* tracker = kit.GetComponent<NetworkReachabilityTracker>()) tracker->Run();
    JoinRewardedVideo();
    KorvalinLogger::Log("Analytics initialized");
}

Sequence Analytics::ProcessConsentAsync(const GdprSettings& gdpr) {
    // The service and the flow live in this sequence's frame, so they survive the wait below. The
    // flow refers to the service and must be declared after it.
    LocalConsentService service(gdpr.localConsent);
    GoogleConsentFlow flow(service);
    AsyncResult consent;
    const std::string advertiserId = Advertisement::Service().AdvertiserId();
    co_await flow.ProcessAsync(gdpr.googleMobileAdsTestDeviceHashedIds, advertiserId, consent);
    if (consent.Failed()) {
        KorvalinLogger::LogError("Failed to process Google Consent Flow");
        KorvalinLogger::LogError(consent.Message());
    }
    // If the request itself threw, the identifier is empty and tracking is off. An error delivered
    // through a callback does not count as failed here: the identifier is still set, but tracking
    // stays off.
    advertisingId_ = flow.AdvertisingId().value_or("");
    trackingEnabled_ = flow.TrackingEnabled();
    if (!KitPlatform::IsEditor()) FacebookService::Shared().SetAudienceNetworkDataProcessingOptions({});
    KorvalinLogger::Log("Analytics: AdvertisingId requested (" + advertisingId_ + ")");
}

// Clears the old hooks first so that a repeated call does not report each ad event twice. The
// lambdas capture nothing because the reports are static. An opened ad counts as an impression and
// a completed one as a reward.
void Analytics::JoinRewardedVideo() {
    Advertisement* advertisement = GetObject().GetComponent<Advertisement>();
    if (advertisement == nullptr) return;
    RewardedVideoListener& listener = advertisement->RewardedVideo;
    rewardedHooks_.Clear();
    rewardedHooks_ += listener.OnAdRequested.Join([](const std::string& source) { LogRewardedAdRequest(source); });
    rewardedHooks_ += listener.OnAdOpened.Join([](const std::string& source, const AdInfo&) { LogRewardedAdImpression(source); });
    rewardedHooks_ += listener.OnAdClicked.Join([](const std::string& source) { LogRewardedAdClicked(source); });
    rewardedHooks_ += listener.OnAdCompleted.Join([](const std::string& source) { LogRewardedAdRewardReceived(source); });
}

}  // namespace ll
