#pragma once
#include <string>

#include "engine/Component.h"

namespace ll {

// Polls the publisher server's health check and reports every change of
// reachability to analytics, the first result always.
class NetworkReachabilityTracker : public Component {
public:
    float _timeInterval = 30.0F;  // seconds of real time between checks
    std::string host;             // empty: no server to check

    // Starts the loop; nobody waits for it.
    void Run();
    bool Running() const { return IsSequenceRunning(loop_); }

protected:
    void OnDestroy() override { _done = true; }

private:
    Sequence Loop();

    bool _firstTime = true;
    bool _lastResult = false;
    bool _done = false;
    int loop_ = 0;
};

}  // namespace ll
