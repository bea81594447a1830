#pragma once
#include <memory>

#include "platform/DateTime.h"
#include "platform/Installable.h"

namespace ll {

// The device's local wall clock. Boost expiries, daily rewards and ad cooldowns
// read it; tests and scripts install a manual clock to fix it.
class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    virtual DateTime Now() const = 0;
    // Called by the frame loop with the frame's real seconds.
    virtual void Advance(double /*seconds*/) {}
};

class SystemClock : public DeviceClock {
public:
    DateTime Now() const override;
};

// A clock that only moves when told: by the frame loop, or by Set.
class ManualClock : public DeviceClock {
public:
    explicit ManualClock(DateTime start) : now_(start) {}
    DateTime Now() const override { return now_; }
    void Advance(double seconds) override { now_ = now_.AddSeconds(seconds); }
    void Set(DateTime now) { now_ = now; }

private:
    DateTime now_;
};

// The clock in use: the system's until another is installed.
class Clock : public Installable<Clock, DeviceClock> {
public:
    static std::unique_ptr<DeviceClock> Fallback();
    static DateTime Now() { return Current().Now(); }
};

}  // namespace ll
