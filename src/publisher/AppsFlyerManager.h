#pragma once
#include <string>

#include "engine/Component.h"
#include "publisher/PublishingSettings.h"

namespace ll {

// Starts the attribution service.
class AppsFlyerManager : public Component {
public:
    void Init(const std::string& storeAppId, const AppsFlyerSettings& settings);
    // The service's identifier of this installation, handed to DevToDev.
    static std::string UserId();
};

}  // namespace ll
