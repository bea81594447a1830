#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"

namespace ll {
class Label;

// The full-screen stand-in for a rewarded video: it covers the game, counts
// down the ad's seconds of real time, then goes away and reports the ad over.
// It stands for the ad network's own screen, so its texts are not the game's.
class AdPlaceholder : public Component {
public:
    static constexpr const char* ObjectName = "[Korvalin] Ad Placeholder";
    static constexpr int SortOrder = 30000;  // above every canvas of the game, fades and tutorial included

    AdPlaceholder(std::string placement, float seconds, std::function<void()> finished);

    // Builds the overlay on the persistent objects and plays it.
    static void Play(const std::string& placement, float seconds, std::function<void()> finished);

    float Remaining() const { return remaining_; }

protected:
    void Start() override;

private:
    Sequence Run();
    void ShowRemaining();

    std::string placement_;
    float remaining_;
    std::function<void()> finished_;
    Label* countdown_ = nullptr;
};

}  // namespace ll
