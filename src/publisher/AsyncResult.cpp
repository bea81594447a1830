/*
 * Reads the message of a stored exception by rethrowing it, since an exception_ptr gives no direct
 * access.
 */
#include "publisher/AsyncResult.h"

#include <stdexcept>

namespace ll {

std::string AsyncResult::Message() const {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace ll
