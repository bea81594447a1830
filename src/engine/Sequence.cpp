#include "engine/Sequence.h"

#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/Time.h"

namespace ll {

void Sequence::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error(std::string("A timed sequence stopped: ") + error.what());
    } catch (...) {
        Log::Error("A timed sequence stopped on an unknown error");
    }
}

void Sequence::Begin() {
    if (handle_ && !handle_.done()) handle_.resume();
}

bool Sequence::Step() {
    if (Done()) return true;
    return StepHandle(handle_);
}

bool Sequence::StepHandle(Handle handle) {
    auto& promise = handle.promise();
    if (promise.child) {
        if (!StepHandle(promise.child)) return false;
        promise.child = {};
        handle.resume();  // the awaiting sequence goes on in the same frame
        return handle.done();
    }
    if (promise.suspendedAtFrame >= Time::frameCount) return false;
    if (promise.wait && !promise.wait()) return false;
    promise.wait = nullptr;
    handle.resume();
    return handle.done();
}

void detail::WaitAwaiter::await_suspend(Sequence::Handle handle) {
    handle.promise().wait = std::move(wait);
    handle.promise().suspendedAtFrame = Time::frameCount;
}

detail::WaitAwaiter NextFrame() { return {nullptr}; }

detail::WaitAwaiter Seconds(float seconds) {
    return {[remaining = seconds]() mutable {
        remaining -= Time::deltaTime;
        return remaining <= 0.0F;
    }};
}

detail::WaitAwaiter RealSeconds(float seconds) {
    return {[remaining = seconds]() mutable {
        remaining -= Time::unscaledDeltaTime;
        return remaining <= 0.0F;
    }};
}

detail::WaitAwaiter Until(std::function<bool()> condition) { return {std::move(condition)}; }

}  // namespace ll
