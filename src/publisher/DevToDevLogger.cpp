/*
 * Translates the kit's reports into calls on the shared DevToDev service. Tutorial progress and
 * level-ups use the service's own calls, while the other reports that are sent go out as custom
 * events with fixed names. The class keeps no state here, so each report stands alone.
 */
#include "publisher/ServiceLoggers.h"

#include "engine/StringFormat.h"
#include "platform/analytics/DevToDevService.h"
#include "publisher/KorvalinLogger.h"

namespace ll {
namespace {
// The service's tutorial calls use these steps for the start, a skip and the end.
constexpr int kTutorialStartStep = -1;
// Real steps count from 1, which leaves zero and the negative numbers free for these marks.
constexpr int kTutorialSkippedStep = 0;
constexpr int kTutorialCompletedStep = -2;

DevToDevService& Service() { return DevToDevService::Shared(); }
}  // namespace

void DevToDevLogger::Log(const std::string& eventName) { Service().CustomEvent(eventName); }
void DevToDevLogger::Log(const std::string& eventName, const std::vector<EventParam>& parameters) {
    Service().CustomEvent(eventName, ToFields(parameters));
}
// Nothing is sent for an impression; requests, clicks and rewards are.
void DevToDevLogger::LogRewardedAdImpression(const std::string&) {}
void DevToDevLogger::LogRewardedAdRequest(const std::string& adSource) {
    Service().CustomEvent("ad_request", {{"ad_source", adSource}});
}
void DevToDevLogger::LogRewardedAdClicked(const std::string& adSource) {
    Service().CustomEvent("ad_clicked", {{"ad_source", adSource}});
}
void DevToDevLogger::LogRewardedAdRewardReceived(const std::string& adSource) {
    Service().CustomEvent("ad_reward", {{"ad_source", adSource}});
}
void DevToDevLogger::LogTutorialStart() { Service().Tutorial(kTutorialStartStep); }
void DevToDevLogger::LogTutorialSkipped() { Service().Tutorial(kTutorialSkippedStep); }
void DevToDevLogger::LogTutorialStepCompletion(int step) {
    // A step below 1 is logged as an error but still sent, and 0, -1 and -2 already mean skipped,
    // started and completed. Callers should therefore pass the step's position plus 1.
    if (step <= 0) KorvalinLogger::LogError(Format("DevToDev. Tutorial steps should start from 1 ({0})", step));
    Service().Tutorial(step);
}
void DevToDevLogger::LogTutorialCompletion() { Service().Tutorial(kTutorialCompletedStep); }
void DevToDevLogger::LogLevelUp(int level) { Service().LevelUp(level); }
void DevToDevLogger::LogContentView(const std::string& contentId) {
    Service().CustomEvent("content_view", {{"content_id", contentId}});
}
void DevToDevLogger::LogNetworkReachability(bool isReachable) {
    // Sent as a boolean, whereas the Firebase logger sends the same field as text.
    Service().CustomEvent("network_reachability", {{"is_reachable", isReachable}});
}
void DevToDevLogger::LogRewardedAdRewardReceivedTimes(int times) {
    // The count is part of the event's name and not a parameter: 30 gives
    // "ad_reward_received_30_times".
    Service().CustomEvent(Format("ad_reward_received_{0}_times", times));
}
void DevToDevLogger::LogCrossPromoImpression(const std::string&, const std::string&, const std::map<std::string, std::string>&) {}

}  // namespace ll
