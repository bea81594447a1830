/*
 * Declares the logger that serves AppsFlyer, covering both the reports the game makes and the
 * kit's internal ones.
 */
#pragma once
#include "publisher/IAnalyticsLogger.h"

namespace ll {

// Attribution events: every parameter travels as text.
class AppsFlyerLogger final : public IInternalAnalyticsLogger {
public:
    void Log(const std::string& eventName) override;
    // Parameters are keyed by name, so a repeated key keeps just its last value.
    void Log(const std::string& eventName, const std::vector<EventParam>& parameters) override;
    void LogRewardedAdImpression(const std::string& adSource) override;
    void LogRewardedAdRequest(const std::string& adSource) override;
    void LogRewardedAdClicked(const std::string& adSource) override;
    void LogRewardedAdRewardReceived(const std::string& adSource) override;
    void LogTutorialStart() override;
    void LogTutorialSkipped() override;
    void LogTutorialStepCompletion(int step) override;
    void LogTutorialCompletion() override;
    void LogLevelUp(int level) override;
    void LogContentView(const std::string& contentId) override;
    void LogNetworkReachability(bool isReachable) override;
    // `times` does not reach the service: each call sends the same event.
    void LogRewardedAdRewardReceivedTimes(int times) override;
    // Handed to a dedicated service call instead of being sent as a named event; `parameters` goes
    // along unchanged.
    void LogCrossPromoImpression(const std::string& appId, const std::string& campaign,
                                 const std::map<std::string, std::string>& parameters) override;
};

}  // namespace ll
