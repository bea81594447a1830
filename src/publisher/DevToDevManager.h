#pragma once
#include <string>

#include "engine/Component.h"
#include "publisher/PublishingSettings.h"

namespace ll {

// Starts the DevToDev service and its push messaging.
class DevToDevManager : public Component {
public:
    void Init(const DevToDevSettings& settings, const std::string& adTrackerId);
};

}  // namespace ll
