#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

namespace ll {

// A timed sequence threw: the game cannot go on with a step of it missing, so the error
// leaves the frame that ran it and stops the game with the sequence's own message.
class SequenceError : public std::runtime_error {
public:
    explicit SequenceError(const std::string& what) : std::runtime_error(what) {}
};

// A timed sequence: a coroutine that waits across frames. Its owner component
// steps it once per frame and ends it when the owner is disabled or destroyed.
//
//   Sequence Pulse() { while (true) { co_await Seconds(0.5F); Grow(); co_await NextFrame(); } }
//
// Awaiting another Sequence runs it to its end inside this one.
class Sequence {
public:
    struct promise_type {
        std::function<bool()> wait;     // true once the sequence may go on
        int64_t suspendedAtFrame = -1;  // waits are first tested on the frame after
        std::coroutine_handle<promise_type> child;
        std::exception_ptr error;  // what it threw; raised again by whoever resumed it

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle handle) : handle_(handle) {}
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Destroy(); }

    bool Done() const { return !handle_ || handle_.done(); }
    // Runs up to the first wait. Called by the owner when the sequence starts.
    void Begin();
    // Tests the current wait and resumes when it is over. Returns true when finished.
    bool Step();

    // Lets `co_await Child()` run a nested sequence to its end.
    bool await_ready() const noexcept { return Done(); }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> parent) {
        Resume(handle_);
        if (handle_.done()) return false;
        parent.promise().child = handle_;
        return true;
    }
    void await_resume() const noexcept {}

private:
    static bool StepHandle(Handle handle);
    // Resumes the coroutine and raises what it threw as a SequenceError.
    static void Resume(Handle handle);
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    std::function<bool()> wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle);
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits until the next frame.
detail::WaitAwaiter NextFrame();
// Waits the given seconds of scaled game time (stops while the time scale is 0).
detail::WaitAwaiter Seconds(float seconds);
// Waits the given seconds of real time, whatever the time scale.
detail::WaitAwaiter RealSeconds(float seconds);
// Waits until the condition holds; tested once per frame.
detail::WaitAwaiter Until(std::function<bool()> condition);

}  // namespace ll
