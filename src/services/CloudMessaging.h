#pragma once
#include <string>

#include "engine/Sequence.h"

namespace ll {

// Connects the game to the cloud messaging service; what arrives is only logged.
class CloudMessaging {
public:
    static Sequence InitAsync();
    // `token` receives this device's registration token.
    static Sequence GetDeviceTokenAsync(std::string& token);
};

}  // namespace ll
