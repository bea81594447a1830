/*
 * Turns the kit's reports into named Firebase events, all sent through one small helper to the
 * shared service. Unlike in the DevToDev logger, tutorial progress and level-ups are ordinary
 * named events here. No state is kept between reports.
 */
#include "publisher/ServiceLoggers.h"

#include "engine/StringFormat.h"
#include "platform/analytics/FirebaseService.h"

namespace ll {
namespace {
// Events without parameters rely on the empty default.
void Send(const std::string& name, const EventFields& parameters = {}) { FirebaseService::Shared().LogEvent(name, parameters); }
}  // namespace

void FirebaseLogger::Log(const std::string& eventName) { Send(eventName); }
void FirebaseLogger::Log(const std::string& eventName, const std::vector<EventParam>& parameters) {
    Send(eventName, ToFields(parameters));
}
// Impressions send nothing from here.
void FirebaseLogger::LogRewardedAdImpression(const std::string&) {}
void FirebaseLogger::LogRewardedAdRequest(const std::string& adSource) { Send("ad_request", {{"ad_source", adSource}}); }
// A click is reported under the request's name; the dashboards were built on that.
void FirebaseLogger::LogRewardedAdClicked(const std::string& adSource) { Send("ad_request", {{"ad_source", adSource}}); }
void FirebaseLogger::LogRewardedAdRewardReceived(const std::string& adSource) { Send("ad_reward", {{"ad_source", adSource}}); }
void FirebaseLogger::LogTutorialStart() { Send("tutorial_start"); }
void FirebaseLogger::LogTutorialSkipped() { Send("tutorial_skipped"); }
void FirebaseLogger::LogTutorialStepCompletion(int step) {
    // The step goes out as a 64-bit integer, while the level in LogLevelUp goes out as text.
    // Changing either changes the type of the value the service receives.
    Send("tutorial_step_completion", {{"step", static_cast<int64_t>(step)}});
}
void FirebaseLogger::LogTutorialCompletion() { Send("tutorial_completed"); }
void FirebaseLogger::LogLevelUp(int level) { Send("level_up", {{"level", ToText(level)}}); }
void FirebaseLogger::LogContentView(const std::string& contentId) { Send("content_view", {{"content_id", contentId}}); }
void FirebaseLogger::LogNetworkReachability(bool isReachable) {
    // Reachability is sent as the text "True" or "False", not as a boolean.
    Send("network_reachability", {{"is_reachable", std::string(isReachable ? "True" : "False")}});
}
// The count becomes part of the name, so a count of 30 sends "ad_reward_received_30_times" with no
// parameters.
void FirebaseLogger::LogRewardedAdRewardReceivedTimes(int times) { Send(Format("ad_reward_received_{0}_times", times)); }
void FirebaseLogger::LogCrossPromoImpression(const std::string&, const std::string&, const std::map<std::string, std::string>&) {}

}  // namespace ll
