#pragma once
#include <functional>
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
    // Registers the device for pushes; the listener hears how it went and every push message.
    void StartPushService();

    struct PushListener {
        std::function<void(const std::string& deviceId)> registered;
        std::function<void(const std::string& error)> registrationFailed;
        std::function<void(const std::string& message)> messageReceived;
    };
    PushListener pushListener;

private:
    ServiceJournal journal_{"devtodev"};
    std::string pushDeviceId_;
};

}  // namespace ll
