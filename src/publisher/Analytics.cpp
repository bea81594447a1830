#include "publisher/Analytics.h"

#include <exception>

#include "engine/StringFormat.h"
#include "platform/PreferencesStore.h"
#include "publisher/AppsFlyerLogger.h"
#include "publisher/DevToDevLogger.h"
#include "publisher/FacebookLogger.h"
#include "publisher/FirebaseLogger.h"
#include "publisher/KitPlatform.h"
#include "publisher/KorvalinLogger.h"

namespace ll {
namespace {
constexpr const char* kTotalRewardsKey = "[Korvalin].Advertisement.RewardedVideo.TotalRewardsReceived";
constexpr int kRewardMilestone = 30;

std::vector<std::unique_ptr<IInternalAnalyticsLogger>> MakeLoggers() {
    std::vector<std::unique_ptr<IInternalAnalyticsLogger>> loggers;
    loggers.push_back(std::make_unique<FacebookLogger>());
    loggers.push_back(std::make_unique<DevToDevLogger>());
    loggers.push_back(std::make_unique<AppsFlyerLogger>());
    loggers.push_back(std::make_unique<FirebaseLogger>());
    return loggers;
}
}  // namespace

const std::vector<std::unique_ptr<IInternalAnalyticsLogger>>& Analytics::Loggers() {
    static const auto loggers = MakeLoggers();
    return loggers;
}

template <class Call>
void Analytics::FanOut(Call&& call, const std::string& description) {
    if (!KitPlatform::IsEditor()) {
        for (const auto& logger : Loggers()) {
            // One service failing to take an event must not keep it from the others.
            try {
                call(*logger);
            } catch (const std::exception& error) {
                KorvalinLogger::LogException(error);
            }
        }
    }
    KorvalinLogger::Log("Analytics event triggered: " + description);
}

void Analytics::Log(const std::string& eventName) {
    FanOut([&](IInternalAnalyticsLogger& logger) { logger.Log(eventName); }, "Custom event (" + eventName + ")");
}

void Analytics::Log(const std::string& eventName, const std::vector<EventParam>& parameters) {
    FanOut([&](IInternalAnalyticsLogger& logger) { logger.Log(eventName, parameters); },
           "Custom event (" + eventName + ")");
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
    FanOut([&](IInternalAnalyticsLogger& logger) { logger.LogContentView(contentId); },
           "Content view (" + contentId + ")");
}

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
    FanOut([&](IInternalAnalyticsLogger& logger) { logger.LogRewardedAdRequest(adSource); },
           "Ad requested (" + adSource + ")");
}

void Analytics::LogRewardedAdImpression(const std::string& adSource) {
    FanOut([&](IInternalAnalyticsLogger& logger) { logger.LogRewardedAdImpression(adSource); },
           "Ad impression (" + adSource + ")");
}

void Analytics::LogRewardedAdClicked(const std::string& adSource) {
    FanOut([&](IInternalAnalyticsLogger& logger) { logger.LogRewardedAdClicked(adSource); },
           "Ad clicked (" + adSource + ")");
}

void Analytics::LogRewardedAdRewardReceived(const std::string& adSource) {
    FanOut([&](IInternalAnalyticsLogger& logger) { logger.LogRewardedAdRewardReceived(adSource); },
           "Ad reward (" + adSource + ")");
    const int received = Prefs::GetInt(kTotalRewardsKey, 0) + 1;
    if (received % kRewardMilestone == 0) {
        FanOut([](IInternalAnalyticsLogger& logger) { logger.LogRewardedAdRewardReceivedTimes(kRewardMilestone); },
               Format("Reward received {0} times", kRewardMilestone));
    }
    Prefs::SetInt(kTotalRewardsKey, received);
}

}  // namespace ll
