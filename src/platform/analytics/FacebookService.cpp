/*
 * Journals calls and splits initialization in two: Init stores the callback, whose presence marks
 * it as pending, and CompletePendingInit later marks the service initialized and runs it.
 */
#include "platform/analytics/FacebookService.h"

namespace ll {

FacebookService& FacebookService::Shared() {
    static FacebookService service;
    return service;
}

void FacebookService::Init(std::function<void()> onInitialized) {
    journal_.Append("init");
    onInitialized_ = std::move(onInitialized);
}

void FacebookService::CompletePendingInit() {
    if (!onInitialized_) return;
    initialized_ = true;
    auto done = std::move(onInitialized_);
    // Emptied before the call, so a callback that starts Init again does not lose its new one.
    onInitialized_ = nullptr;
    done();
}

void FacebookService::ActivateApp() { journal_.Append("activate_app"); }

void FacebookService::SetAudienceNetworkDataProcessingOptions(const std::vector<std::string>& options) {
    journal_.Append("audience_network_data_processing_options", {{"options", options}});
}

void FacebookService::Forget() {
    initialized_ = false;
    onInitialized_ = nullptr;
}

}  // namespace ll
