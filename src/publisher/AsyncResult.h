#pragma once
#include <exception>
#include <string>

namespace ll {

// How an awaited step ended. A timed sequence cannot throw into the one that
// awaits it, so a failing step leaves its error here for the caller to act on.
struct AsyncResult {
    std::exception_ptr error;

    bool Failed() const { return error != nullptr; }
    // The error's own message; empty when the step succeeded.
    std::string Message() const;
    void Rethrow() const {
        if (error) std::rethrow_exception(error);
    }
};

}  // namespace ll
