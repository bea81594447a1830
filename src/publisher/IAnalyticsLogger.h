/*
 * Splits analytics reporting into two interfaces: a base with the general reports, and one that
 * adds the kit's internal ones. A logger that implements the larger can be used through either.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "publisher/EventParam.h"

namespace ll {

// What every analytics service's logger translates into that service's own events.
class IAnalyticsLogger {
public:
    // Virtual so that a logger can be deleted through a pointer to the interface.
    virtual ~IAnalyticsLogger() = default;
    virtual void Log(const std::string& eventName) = 0;
    // Both overloads must be overridden together, since overriding one alone hides the other and
    // leaves the class abstract.
    virtual void Log(const std::string& eventName, const std::vector<EventParam>& parameters) = 0;
    virtual void LogRewardedAdImpression(const std::string& adSource) = 0;
    virtual void LogRewardedAdRequest(const std::string& adSource) = 0;
    virtual void LogRewardedAdClicked(const std::string& adSource) = 0;
    virtual void LogRewardedAdRewardReceived(const std::string& adSource) = 0;
    virtual void LogTutorialStart() = 0;
    virtual void LogTutorialSkipped() = 0;
    // Steps count from 1; DevToDevLogger logs an error for 0 or less.
    virtual void LogTutorialStepCompletion(int step) = 0;
    virtual void LogTutorialCompletion() = 0;
    virtual void LogLevelUp(int level) = 0;
    virtual void LogContentView(const std::string& contentId) = 0;
    virtual void LogNetworkReachability(bool isReachable) = 0;
};

// The kit's own reports, which the game never makes.
class IInternalAnalyticsLogger : public IAnalyticsLogger {
public:
    virtual void LogRewardedAdRewardReceivedTimes(int times) = 0;
    virtual void LogCrossPromoImpression(const std::string& appId, const std::string& campaign,
                                         const std::map<std::string, std::string>& parameters) = 0;
};

}  // namespace ll
