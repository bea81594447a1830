/*
 * Turns analytics calls into named journal entries with their arguments as fields. Starting the
 * push service also gives the device an identifier and hands it to the listener.
 */
#include "platform/analytics/DevToDevService.h"

#include "platform/analytics/InstallationId.h"

namespace ll {

// Built on the first call and kept until the program exits, so callers share one journal, one
// listener and one push identifier.
DevToDevService& DevToDevService::Shared() {
    static DevToDevService service;
    return service;
}

void DevToDevService::SetTrackingAvailability(bool available) {
    journal_.Append("set_tracking_availability", {{"available", available}});
}
void DevToDevService::SetLogLevel(int level) { journal_.Append("set_log_level", {{"level", level}}); }
void DevToDevService::SetUserProperty(const std::string& key, const std::string& value) {
    journal_.Append("set_user_property", {{"key", key}, {"value", value}});
}
// Records only whether a key was given: an empty one logs false, and the key's text stays out of
// the entry.
void DevToDevService::Initialize(const std::string& appKey) { journal_.Append("init", {{"app_key_set", !appKey.empty()}}); }
void DevToDevService::CustomEvent(const std::string& name, const EventFields& parameters) {
    journal_.Append("custom_event", {{"name", name}, {"params", ServiceJournal::ToJson(parameters)}});
}
void DevToDevService::Tutorial(int step) { journal_.Append("tutorial", {{"step", step}}); }
void DevToDevService::LevelUp(int level) { journal_.Append("level_up", {{"level", level}}); }
void DevToDevService::AdImpression(const std::string& network, double revenue, const std::string& placement,
                                   const std::string& unit) {
    journal_.Append("ad_impression", {{"network", network}, {"revenue", revenue}, {"placement", placement}, {"unit", unit}});
}
void DevToDevService::InitializeMessaging() { journal_.Append("messaging_init"); }
void DevToDevService::StartPushService() {
    journal_.Append("push_start");
    // Our stand-in registers at once; nothing is ever pushed to a desktop.
    if (pushDeviceId_.empty()) pushDeviceId_ = NewInstallationId();
    // A second start reports the same identifier, and a listener hooked after this call hears
    // nothing until the next start.
    if (pushListener.registered) pushListener.registered(pushDeviceId_);
}

}  // namespace ll
