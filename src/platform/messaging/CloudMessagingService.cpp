/*
 * Makes a token on the first request and passes delivered messages straight to the callback; with
 * no callback set, a message is dropped.
 */
#include "platform/messaging/CloudMessagingService.h"

#include "platform/analytics/InstallationId.h"

namespace ll {

CloudMessagingService& CloudMessagingService::Shared() {
    static CloudMessagingService service;
    return service;
}

const std::string& CloudMessagingService::RequestToken() {
    if (token_.empty()) {
        token_ = NewInstallationId();
        // Fires only on the request that makes the token.
        if (tokenReceived) tokenReceived(token_);
    }
    return token_;
}

void CloudMessagingService::Deliver(const RemoteMessage& message) {
    if (messageReceived) messageReceived(message);
}

}  // namespace ll
