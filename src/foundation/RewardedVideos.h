#pragma once
#include <string>

#include "engine/Event.h"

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

// The kit installs its listener here once it exists; with none installed no ad is ever available.
class RewardedVideos {
public:
    static void Install(RewardedVideoSource* source) { source_ = source; }
    // Uninstalls the source only if it is still the installed one.
    static void Uninstall(const RewardedVideoSource* source) {
        if (source_ == source) source_ = nullptr;
    }
    static RewardedVideoSource* Installed() { return source_; }

private:
    static inline RewardedVideoSource* source_ = nullptr;
};

}  // namespace ll
