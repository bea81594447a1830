/*
 * Polls from a single sequence: Run starts Loop, which ends on destruction or a failed check,
 * after which Run can start it again.
 */
#include "publisher/NetworkReachabilityTracker.h"

#include "publisher/Analytics.h"
#include "publisher/Client.h"

namespace ll {

void NetworkReachabilityTracker::Run() {
    if (host.empty() || Running()) return;
    loop_ = StartSequence(Loop());
}

Sequence NetworkReachabilityTracker::Loop() {
    while (!_done) {
        bool reachable = false;
        AsyncResult result;
        co_await Client::CheckHealthAsync(host, reachable, result);
        // No answer at all ends the loop; the client has logged why.
        if (result.Failed()) co_return;
        // Answers of true, true and false lead to two reports, true and then false.
        if (_firstTime || reachable != _lastResult) {
            _firstTime = false;
            _lastResult = reachable;
            Analytics::LogNetworkReachability(reachable);
        }
        co_await RealSeconds(_timeInterval);
    }
}

}  // namespace ll
