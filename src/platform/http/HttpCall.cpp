/*
 * Gives a finished call's outcome to its reader: the response, or the worker's stored exception
 * thrown again on the reader's thread.
 */
#include "platform/http/HttpClient.h"

namespace ll {

std::string HttpResponse::Describe() const {
    std::string text = "StatusCode: " + std::to_string(status) + ", Headers:\n{\n";
    for (const auto& [name, value] : headers) text += "  " + name + ": " + value + "\n";
    return text + "}";
}

const HttpResponse& HttpCall::Response() const {
    if (error_) std::rethrow_exception(error_);
    return response_;
}

}  // namespace ll
