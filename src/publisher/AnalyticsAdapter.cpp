/*
 * Passes the game's reports on to Analytics, some through a call made for them, the others through
 * the general Log under a name given here.
 */
#include "publisher/AnalyticsAdapter.h"

#include "publisher/Analytics.h"

namespace ll {
namespace {
// A string_view does not convert implicitly to std::string, so the value is copied into one the
// parameter owns.
EventParam Text(const char* key, std::string_view value) { return EventParam(key, std::string(value)); }
}  // namespace

void AnalyticsAdapter::LogTutorialStart() { Analytics::LogTutorialStart(); }
void AnalyticsAdapter::LogTutorialSkipped() { Analytics::LogTutorialSkipped(); }
void AnalyticsAdapter::LogTutorialStepCompletion(int step) { Analytics::LogTutorialStepCompletion(step); }
void AnalyticsAdapter::LogTutorialCompletion() { Analytics::LogTutorialCompletion(); }
void AnalyticsAdapter::LogHighestJob(int value) { Analytics::LogLevelUp(value); }

// Shop is sent as content_id = "Shop"; a value outside the enum makes ToString throw
// std::out_of_range before anything is sent.
void AnalyticsAdapter::LogContentView(ContentId content) {
    Analytics::Log("content_view", {Text("content_id", ToString(content))});
}

void AnalyticsAdapter::LogCharacterDeath(DeathType reason) {
    Analytics::Log("character_death", {Text("reason", ToString(reason))});
}

void AnalyticsAdapter::LogCharacterRevive() { Analytics::Log("character_revive"); }

void AnalyticsAdapter::LogCharacterSelect(Sex sex, Race race) {
    Analytics::Log("character_select", {Text("sex", ToString(sex)), Text("race", ToString(race))});
}

void AnalyticsAdapter::LogStatsDrop() { Analytics::Log("stats_drop"); }

void AnalyticsAdapter::SetDeviceToken(const std::string&) {}

}  // namespace ll
