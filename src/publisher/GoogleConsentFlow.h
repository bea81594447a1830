#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Sequence.h"
#include "platform/consent/ConsentService.h"
#include "publisher/AsyncResult.h"

namespace ll {

// Asks the consent form service whether consent is needed, shows its form when
// it is, and decides whether tracking is allowed for this run.
class GoogleConsentFlow {
public:
    explicit GoogleConsentFlow(ConsentService& service) : service_(service) {}

    // `testDeviceHashedIds` must outlive the sequence. A failure to ask at all lands in `result`.
    Sequence ProcessAsync(const std::vector<std::string>& testDeviceHashedIds, std::string advertiserId, AsyncResult& result);

    const std::optional<std::string>& AdvertisingId() const { return advertisingId_; }
    bool TrackingEnabled() const { return trackingEnabled_; }

private:
    void OnInfoUpdated(const std::optional<std::string>& error);
    void OnFormLoaded(const std::optional<std::string>& error);
    void OnFormDismissed(const std::optional<std::string>& error);

    ConsentService& service_;
    std::optional<std::string> advertisingId_;
    bool trackingEnabled_ = false;
    bool formLoaded_ = false;
    bool done_ = false;
};

}  // namespace ll
