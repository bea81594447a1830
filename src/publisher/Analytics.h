#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "publisher/AsyncResult.h"
#include "publisher/EventParam.h"
#include "publisher/IAnalyticsLogger.h"
#include "publisher/PublishingSettings.h"

namespace ll {

// The one way out to the analytics services. Every report goes to each
// service's logger in turn (Facebook, DevToDev, AppsFlyer, Firebase) and is
// written to the kit's log; in the editor only the log line is written.
// The reports are class-wide, so they work before the kit has started.
class Analytics : public Component {
public:
    static void Log(const std::string& eventName);
    static void Log(const std::string& eventName, const std::vector<EventParam>& parameters);
    static void LogTutorialStart();
    static void LogTutorialSkipped();
    static void LogTutorialStepCompletion(int step);
    static void LogTutorialCompletion();
    static void LogLevelUp(int level);
    static void LogContentView(const std::string& contentId);
    static void LogCrossPromoImpression(const std::string& appId, const std::string& campaign,
                                        const std::map<std::string, std::string>& parameters);
    static void LogNetworkReachability(bool isReachable);
    static void LogRewardedAdRequest(const std::string& adSource);
    static void LogRewardedAdImpression(const std::string& adSource);
    static void LogRewardedAdClicked(const std::string& adSource);
    // Also counts the reward over the whole installation and reports every 30th.
    static void LogRewardedAdRewardReceived(const std::string& adSource);

    static const std::vector<std::unique_ptr<IInternalAnalyticsLogger>>& Loggers();

    // Runs the consent flow, starts the services and the reachability tracker and
    // joins the rewarded-video events. The arguments must outlive the sequence.
    Sequence InitAsync(const std::string& storeAppId, const AnalyticsSettings& settings, const GdprSettings& gdpr,
                       AsyncResult& result);
    // Set once, by the consent step.
    static const std::string& AdvertisingId() { return advertisingId_; }
    static bool TrackingEnabled() { return trackingEnabled_; }
    // Back to the state of a fresh start, for tests.
    static void Forget();

private:
    Sequence ProcessConsentAsync(const GdprSettings& gdpr);
    void JoinRewardedVideo();

    static inline std::string advertisingId_;
    static inline bool trackingEnabled_ = false;
    Subscriptions rewardedHooks_;

    template <class Call>
    static void FanOut(Call&& call, const std::string& description);
};

}  // namespace ll
