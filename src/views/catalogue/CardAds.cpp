/*
 * Reports that no rewarded ad is available, and answers a request to show one with a log line
 * only.
 */
#include "views/catalogue/CardAds.h"

#include "engine/Log.h"

namespace ll::CardAds {

bool IsAvailable() { return false; }

void Show(AdSource source, StudyFormLittle*) { Log::Info("no rewarded ad for " + std::string(ToString(source))); }

void ShowWorkExperience() { Log::Info("no rewarded ad for WorkExperience"); }

}  // namespace ll::CardAds
