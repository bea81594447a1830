/*
 * Plays rewarded videos as a set of flags that Poll advances. Init and LoadRewardedVideo only mark
 * work as pending; a later Poll clears the mark and raises the events. A show uses up the loaded
 * ad, and Finish, reached from the presenter's callback or from Poll's countdown, reports the end
 * and, unless loading is manual, queues the next load.
 */
#include "platform/ads/LocalMediationService.h"

#include <utility>

namespace ll {
namespace {
// Calling an empty std::function throws, so an event nobody hooked is skipped.
template <class F, class... Args>
void Raise(const F& event, const Args&... args) {
    if (event) event(args...);
}
}  // namespace

void LocalMediationService::Init(const std::string&) { initPending_ = true; }

void LocalMediationService::ShowRewardedVideo(const std::string& placement) {
    if (!available_) {
        Raise(events.showFailed, std::string("No ads to show"), Info());
        return;
    }
    // Taken only once an ad is there, so a show refused above keeps the answer for a later one.
    const Answer answer = std::exchange(nextAnswer_, Answer::Ok);
    available_ = false;
    if (answer == Answer::Fail) {
        // The network had an ad but could not play it: the game hears it as a failed show, and a new ad loads.
        Raise(events.unavailable);
        Raise(events.showFailed, std::string("The ad could not be played"), Info());
        if (!manualLoad_) loadPending_ = true;
        return;
    }
    closesEarly_ = answer == Answer::CloseEarly;
    Raise(events.unavailable);
    Raise(events.opened, Info());
    ImpressionData impression{config_.network, config_.network, "rewarded_video", placement, std::nullopt};
    if (config_.revenue > 0.0) impression.revenue = config_.revenue;
    Raise(events.impression, impression);
    if (presenter_) {
        // The placeholder may outlive this service (it survives scene loads); a late end then finds nobody.
        presenter_(placement, config_.adSeconds, [this, alive = std::weak_ptr<bool>(alive_)] {
            if (!alive.expired()) Finish(!closesEarly_);
        });
    } else {
        countingDown_ = true;
        remaining_ = config_.adSeconds;
    }
}

void LocalMediationService::Finish(bool rewarded) {
    if (rewarded) Raise(events.rewarded);
    Raise(events.closed);
    if (!manualLoad_) loadPending_ = true;
}

void LocalMediationService::Poll(float realSeconds) {
    // Comes before the pause check, so initialization completes even while paused; the first load
    // waits for a later Poll.
    if (initPending_) {
        initPending_ = false;
        initialized_ = true;
        if (!manualLoad_) loadPending_ = true;
        Raise(events.initialized);
        return;
    }
    if (!initialized_ || paused_) return;
    if (countingDown_) {
        // With 5 seconds and polls of 2, remaining_ goes 3, 1, -1 and the third poll ends the ad;
        // a load queued by Finish then runs below in the same call.
        remaining_ -= realSeconds;
        if (remaining_ <= 0.0F) {
            countingDown_ = false;
            Finish(!closesEarly_);
        }
    }
    if (loadPending_) {
        loadPending_ = false;
        if (failingLoads_ > 0) {
            --failingLoads_;
            Raise(events.loadFailed, std::string("No fill from any network"));
            return;
        }
        available_ = true;
        Raise(events.adReady);
        Raise(events.available, Info());
    }
}

}  // namespace ll
