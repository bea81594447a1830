/*
 * Translates the kit's reports into AppsFlyer events. Apart from the cross-promotion impression,
 * which has its own service call, each report ends in Send, which passes a name and a map of texts
 * to the shared service. Numbers and flags are therefore turned into text before they get there.
 * Names that begin with af_ follow the service's predefined events.
 */
#include "publisher/ServiceLoggers.h"

#include "engine/StringFormat.h"
#include "platform/analytics/AppsFlyerService.h"

namespace ll {
namespace {
void Send(const std::string& name, const std::map<std::string, std::string>& values = {}) {
    AppsFlyerService::Shared().SendEvent(name, values);
}
}  // namespace

void AppsFlyerLogger::Log(const std::string& eventName) { Send(eventName); }

void AppsFlyerLogger::Log(const std::string& eventName, const std::vector<EventParam>& parameters) {
    std::map<std::string, std::string> values;
    // The map holds one value per key, so when two parameters share a key the later one wins; the
    // order of the list is not kept.
    for (const EventParam& parameter : parameters) values[parameter.Key()] = parameter.ValueText();
    Send(eventName, values);
}

void AppsFlyerLogger::LogRewardedAdImpression(const std::string& adSource) { Send("ad_impression", {{"ad_source", adSource}}); }
void AppsFlyerLogger::LogRewardedAdRequest(const std::string& adSource) { Send("ad_request", {{"ad_source", adSource}}); }
void AppsFlyerLogger::LogRewardedAdClicked(const std::string& adSource) { Send("ad_clicked", {{"ad_source", adSource}}); }
void AppsFlyerLogger::LogRewardedAdRewardReceived(const std::string& adSource) { Send("ad_reward", {{"ad_source", adSource}}); }
void AppsFlyerLogger::LogTutorialStart() { Send("tutorial_start"); }
void AppsFlyerLogger::LogTutorialSkipped() { Send("tutorial_skipped"); }
void AppsFlyerLogger::LogTutorialStepCompletion(int step) { Send("tutorial_step_completion", {{"step", ToText(step)}}); }
void AppsFlyerLogger::LogTutorialCompletion() { Send("af_tutorial_completion"); }
void AppsFlyerLogger::LogLevelUp(int level) { Send("af_level_achieved", {{"af_level", ToText(level)}}); }
void AppsFlyerLogger::LogContentView(const std::string& contentId) { Send("content_view", {{"content_id", contentId}}); }
void AppsFlyerLogger::LogNetworkReachability(bool isReachable) {
    Send("network_reachability", {{"is_reachable", isReachable ? "True" : "False"}});
}
// The count is dropped: 1 and 5 rewards give the same event, while the DevToDev and Firebase
// loggers put the number in the name.
void AppsFlyerLogger::LogRewardedAdRewardReceivedTimes(int) { Send("af_add_to_cart"); }
void AppsFlyerLogger::LogCrossPromoImpression(const std::string& appId, const std::string& campaign,
                                              const std::map<std::string, std::string>& parameters) {
    AppsFlyerService::Shared().RecordCrossPromoteImpression(appId, campaign, parameters);
}

}  // namespace ll
