/*
 * Gives the Facebook service a place in the list of loggers without sending it anything, so
 * Analytics can treat all its loggers alike. Activations go through FacebookManager instead.
 */
#pragma once
#include "publisher/IAnalyticsLogger.h"

namespace ll {

// The Facebook service gets no events from the game: it only counts app activations.
class FacebookLogger final : public IInternalAnalyticsLogger {
public:
    // The empty bodies are deliberate no-ops. Keep `override` on each, so that a changed signature
    // in the interface fails to compile here.
    void Log(const std::string&) override {}
    void Log(const std::string&, const std::vector<EventParam>&) override {}
    void LogRewardedAdImpression(const std::string&) override {}
    void LogRewardedAdRequest(const std::string&) override {}
    void LogRewardedAdClicked(const std::string&) override {}
    void LogRewardedAdRewardReceived(const std::string&) override {}
    void LogTutorialStart() override {}
    void LogTutorialSkipped() override {}
    void LogTutorialStepCompletion(int) override {}
    void LogTutorialCompletion() override {}
    void LogLevelUp(int) override {}
    void LogContentView(const std::string&) override {}
    void LogNetworkReachability(bool) override {}
    void LogRewardedAdRewardReceivedTimes(int) override {}
    void LogCrossPromoImpression(const std::string&, const std::string&, const std::map<std::string, std::string>&) override {}
};

}  // namespace ll
