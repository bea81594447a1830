/*
 * Writes the calls meant for the attribution service to a journal as named entries with their
 * arguments. Shared hands every caller the same instance, so their entries go through one journal
 * and they see one identifier.
 */
#include "platform/analytics/AppsFlyerService.h"

#include "platform/analytics/InstallationId.h"

namespace ll {

AppsFlyerService& AppsFlyerService::Shared() {
    static AppsFlyerService service;
    return service;
}

void AppsFlyerService::InitSdk(const std::string& devKey, const std::string& appId) {
    // Only whether a key was given is recorded; the key itself stays out of the journal.
    journal_.Append("init", {{"dev_key_set", !devKey.empty()}, {"app_id", appId}});
}
void AppsFlyerService::SetIsDebug(bool debug) { journal_.Append("set_debug", {{"debug", debug}}); }
void AppsFlyerService::EnableTcfDataCollection(bool enabled) {
    journal_.Append("enable_tcf_data_collection", {{"enabled", enabled}});
}
void AppsFlyerService::StartSdk() { journal_.Append("start"); }

// Created on first request and held in memory only, so repeated calls agree within a run of the
// process.
const std::string& AppsFlyerService::GetAppsFlyerId() {
    if (userId_.empty()) userId_ = NewInstallationId();
    return userId_;
}

void AppsFlyerService::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    journal_.Append("event", {{"name", name}, {"values", values}});
}

void AppsFlyerService::RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                                    const std::map<std::string, std::string>& parameters) {
    journal_.Append("cross_promo_impression", {{"app_id", appId}, {"campaign", campaign}, {"parameters", parameters}});
}

}  // namespace ll
