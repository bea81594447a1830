#pragma once
#include <string>

#include "engine/Event.h"
#include "platform/Installable.h"

namespace ll {

// What the game's ad gate needs of the publisher kit's rewarded videos: whether one is
// ready, showing one under a placement name, and how it ended. The kit's listener is it.
class RewardedVideoSource {
public:
    using PlacementEvent = Event<const std::string&>;
    virtual ~RewardedVideoSource() = default;
    virtual bool IsAvailable() const = 0;
    virtual void Show(const std::string& placement) = 0;
    virtual PlacementEvent& AdCompleted() = 0;
    virtual PlacementEvent& AdClosed() = 0;
    virtual PlacementEvent& AdShowFailed() = 0;
};

// The kit lends its listener here once it exists; with none installed no ad is ever available.
class RewardedVideos : public Installable<RewardedVideos, RewardedVideoSource> {};

}  // namespace ll
