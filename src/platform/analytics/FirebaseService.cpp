/*
 * Journals the analytics calls and answers the dependency check with a settable status, which is
 * recorded and returned unchanged, so the journal shows what the caller was told.
 */
#include "platform/analytics/FirebaseService.h"

namespace ll {

FirebaseService& FirebaseService::Shared() {
    static FirebaseService service;
    return service;
}

std::string FirebaseService::CheckAndFixDependencies() {
    journal_.Append("check_dependencies", {{"status", dependencyStatus_}});
    return dependencyStatus_;
}
void FirebaseService::TakeDefaultApp() { journal_.Append("default_app"); }
void FirebaseService::LogEvent(const std::string& name, const EventFields& parameters) {
    journal_.Append("event", {{"name", name}, {"params", ServiceJournal::ToJson(parameters)}});
}

}  // namespace ll
