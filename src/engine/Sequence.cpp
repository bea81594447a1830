/*
 * Drives coroutines that wait across frames. A wait leaves its test and the current frame number
 * in the promise; Step goes down to the innermost awaited sequence, runs the test on a later frame
 * and resumes once it holds. What a body throws is kept in the promise until Resume raises it to
 * the caller as a SequenceError.
 */
#include "engine/Sequence.h"

#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/Time.h"

namespace ll {

void Sequence::promise_type::unhandled_exception() noexcept { error = std::current_exception(); }

void Sequence::Resume(Handle handle) {
    handle.resume();
    const std::exception_ptr error = std::exchange(handle.promise().error, nullptr);
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const SequenceError&) {
        throw;  // a nested sequence's error, already told
    } catch (const std::exception& thrown) {
        Log::Error(std::string("A timed sequence stopped: ") + thrown.what());
        throw SequenceError(std::string("A timed sequence stopped: ") + thrown.what());
    } catch (...) {
        Log::Error("A timed sequence stopped on an unknown error");
        throw SequenceError("A timed sequence stopped on an unknown error");
    }
}

void Sequence::Begin() {
    if (handle_ && !handle_.done()) Resume(handle_);
}

bool Sequence::Step() {
    if (Done()) return true;
    return StepHandle(handle_);
}

bool Sequence::StepHandle(Handle handle) {
    auto& promise = handle.promise();
    if (promise.child) {
        if (!StepHandle(promise.child)) return false;
        // Cleared before the resume, in which the parent may await another sequence and set child
        // anew.
        promise.child = {};
        Resume(handle);  // the awaiting sequence goes on in the same frame
        return handle.done();
    }
    // A wait is not tested in the frame it began, so Seconds does not count that frame's delta.
    if (promise.suspendedAtFrame >= Time::frameCount) return false;
    if (promise.wait && !promise.wait()) return false;
    promise.wait = nullptr;
    Resume(handle);
    return handle.done();
}

void detail::WaitAwaiter::await_suspend(Sequence::Handle handle) {
    handle.promise().wait = std::move(wait);
    handle.promise().suspendedAtFrame = Time::frameCount;
}

// With no test to pass, only the frame check in StepHandle holds it back.
detail::WaitAwaiter NextFrame() { return {nullptr}; }

detail::WaitAwaiter Seconds(float seconds) {
    // Each test takes off one frame: 0.5 seconds at 0.2 a frame ends on the third, at about -0.1.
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
