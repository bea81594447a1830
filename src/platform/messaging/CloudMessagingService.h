#pragma once
#include <functional>
#include <string>

namespace ll {

struct RemoteMessage {
    std::string from;
    std::string messageId;
    std::string messageType;
};

// Our stand-in for the cloud messaging service. Nothing reaches a desktop from
// the cloud, so messages arrive only when the console delivers one.
class CloudMessagingService {
public:
    static CloudMessagingService& Shared();

    // "Available" when the service can run.
    std::string CheckAndFixDependencies() const { return dependencyStatus_; }
    void SetDependencyStatus(std::string status) { dependencyStatus_ = std::move(status); }

    std::function<void(const std::string& token)> tokenReceived;
    std::function<void(const RemoteMessage&)> messageReceived;

    // This device's registration token, issued on first request and kept for the run.
    const std::string& RequestToken();
    void Deliver(const RemoteMessage& message);

private:
    std::string dependencyStatus_ = "Available";
    std::string token_;
};

}  // namespace ll
