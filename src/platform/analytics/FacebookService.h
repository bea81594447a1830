#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/analytics/ServiceJournal.h"

namespace ll {

// Our stand-in for the Facebook service: initialization completes when asked to finish.
class FacebookService {
public:
    static FacebookService& Shared();

    bool IsInitialized() const { return initialized_; }
    bool IsInitializing() const { return static_cast<bool>(onInitialized_); }
    void Init(std::function<void()> onInitialized);
    // Delivers a pending initialization; the kit calls it on the next frame.
    void CompletePendingInit();
    void ActivateApp();
    // The data-processing options of the Audience Network ad settings.
    void SetAudienceNetworkDataProcessingOptions(const std::vector<std::string>& options);
    void Forget();  // back to uninitialized, for tests

private:
    ServiceJournal journal_{"facebook"};
    bool initialized_ = false;
    std::function<void()> onInitialized_;
};

}  // namespace ll
