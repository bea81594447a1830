#pragma once
#include "publisher/IAnalyticsLogger.h"

namespace ll {

// Every operation of a logger, declared once for the services that receive events;
// each service's source file defines them in its own event names and parameters.
#define LL_SERVICE_LOGGER_OPERATIONS                                                            \
    void Log(const std::string& eventName) override;                                            \
    void Log(const std::string& eventName, const std::vector<EventParam>& parameters) override; \
    void LogRewardedAdImpression(const std::string& adSource) override;                         \
    void LogRewardedAdRequest(const std::string& adSource) override;                            \
    void LogRewardedAdClicked(const std::string& adSource) override;                            \
    void LogRewardedAdRewardReceived(const std::string& adSource) override;                     \
    void LogTutorialStart() override;                                                           \
    void LogTutorialSkipped() override;                                                         \
    void LogTutorialStepCompletion(int step) override;                                          \
    void LogTutorialCompletion() override;                                                      \
    void LogLevelUp(int level) override;                                                        \
    void LogContentView(const std::string& contentId) override;                                 \
    void LogNetworkReachability(bool isReachable) override;                                     \
    void LogRewardedAdRewardReceivedTimes(int times) override;                                  \
    void LogCrossPromoImpression(const std::string& appId, const std::string& campaign,         \
                                 const std::map<std::string, std::string>& parameters) override;

// Attribution events: every parameter travels as text.
class AppsFlyerLogger final : public IInternalAnalyticsLogger {
public:
    LL_SERVICE_LOGGER_OPERATIONS
};

// DevToDev keeps parameter types and has its own tutorial and level calls.
class DevToDevLogger final : public IInternalAnalyticsLogger {
public:
    LL_SERVICE_LOGGER_OPERATIONS
};

// Firebase events keep parameter types.
class FirebaseLogger final : public IInternalAnalyticsLogger {
public:
    LL_SERVICE_LOGGER_OPERATIONS
};

#undef LL_SERVICE_LOGGER_OPERATIONS

}  // namespace ll
