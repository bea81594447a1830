#pragma once
#include <string>

#include "publisher/IMediationBridge.h"

namespace ll {

// The state and events every bridge keeps: the placement and ad source of the
// ad being shown, and the count of failed loads in a row.
class MediationBase : public IMediationBridge {
public:
    Event<>& OnAdReady() override { return adReady_; }
    SourceEvent& OnAdRequested() override { return adRequested_; }
    SourceEvent& OnAdCompleted() override { return adCompleted_; }
    SourceEvent& OnAdClosed() override { return adClosed_; }
    SourceEvent& OnAdLoadFailed() override { return adLoadFailed_; }
    SourceEvent& OnAdShowFailed() override { return adShowFailed_; }
    Event<bool>& OnAvailabilityChanged() override { return availabilityChanged_; }
    Event<const std::string&, const AdInfo&>& OnAdOpened() override { return adOpened_; }
    SourceEvent& OnAdClicked() override { return adClicked_; }

    int RetryAttempt() const { return _retryAttempt; }

protected:
    std::string _placement;
    std::string _adSource;
    int _retryAttempt = 0;

private:
    Event<> adReady_;
    SourceEvent adRequested_;
    SourceEvent adCompleted_;
    SourceEvent adClosed_;
    SourceEvent adLoadFailed_;
    SourceEvent adShowFailed_;
    Event<bool> availabilityChanged_;
    Event<const std::string&, const AdInfo&> adOpened_;
    SourceEvent adClicked_;
};

}  // namespace ll
