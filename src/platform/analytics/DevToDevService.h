#pragma once
#include <string>

#include "platform/analytics/ServiceJournal.h"

namespace ll {

// Our stand-in for the DevToDev service and its push messaging: it keeps the calls in its journal.
class DevToDevService {
public:
    static DevToDevService& Shared();

    void SetTrackingAvailability(bool available);
    void SetLogLevel(int level);
    void SetUserProperty(const std::string& key, const std::string& value);
    void Initialize(const std::string& appKey);
    void CustomEvent(const std::string& name, const EventFields& parameters = {});
    void Tutorial(int step);
    void LevelUp(int level);
    void AdImpression(const std::string& network, double revenue, const std::string& placement, const std::string& unit);
    void InitializeMessaging();
    void StartPushService();

private:
    ServiceJournal journal_{"devtodev"};
};

}  // namespace ll
