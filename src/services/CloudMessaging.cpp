/*
 * Sets up the messaging handlers and fetches the device token. On Android the dependency check
 * must pass before the handlers are installed; on other platforms they are installed at once.
 */
#include "services/CloudMessaging.h"

#include "engine/Log.h"
#include "platform/messaging/CloudMessagingService.h"
#include "publisher/KitPlatform.h"

namespace ll {

Sequence CloudMessaging::InitAsync() {
    CloudMessagingService& service = CloudMessagingService::Shared();
    if (KitPlatform::IsAndroid()) {
        co_await NextFrame();  // the check and repair answers later
        const std::string status = service.CheckAndFixDependencies();
        if (status != "Available") {
            Log::Info("Couldn't resolve all Firebase dependencies: " + status);
            // Only this sequence ends here: the caller carries on, with the two handlers below not
            // installed.
            co_return;
        }
    }
    service.tokenReceived = [](const std::string& token) { Log::Info("Received Registration Token: " + token); };
    service.messageReceived = [](const RemoteMessage& message) {
        Log::Info("Received a new message from: " + message.from);
        Log::Info("Message ID: " + message.messageId);
        Log::Info("Message type: " + message.messageType);
    };
    Log::Info("Firebase messaging initialized");
}

// `token` is written after a frame, so the caller's string must outlive the wait.
Sequence CloudMessaging::GetDeviceTokenAsync(std::string& token) {
    co_await NextFrame();  // the service answers on a later frame
    token = CloudMessagingService::Shared().RequestToken();
    Log::Info("Firebase device token retrieved " + token);
}

}  // namespace ll
