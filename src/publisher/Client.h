#pragma once
#include <memory>
#include <string>

#include "engine/Sequence.h"
#include "platform/http/HttpClient.h"
#include "publisher/AsyncResult.h"

namespace ll {

// An answer of the kit's HTTP layer, or the error that kept it from coming.
struct HttpReply : AsyncResult {
    HttpResponse response;
};

// A body of a given type, made ready by the caller.
struct HttpContent {
    std::string contentType;
    std::string body;
};

// The kit's HTTP layer: one shared client for the whole program that accepts
// JSON, and the same log lines for every exchange. The calls wait across
// frames; the network work runs off the main thread.
class Client {
public:
    static Sequence SendGetAsync(std::string url, HttpReply& reply);
    // Sends `contents` as a UTF-8 JSON body and logs the exchange.
    static Sequence SendPostAsync(std::string url, std::string contents, HttpReply& reply);
    static Sequence SendPostAsync(std::string url, HttpContent content, HttpReply& reply);

    // True when the server at `host` answers its health check with a success code.
    static Sequence CheckHealthAsync(std::string host, bool& reachable, AsyncResult& result);
    static std::string HealthCheckUrl(const std::string& host);

    // Lets tests reach their local server over plain http. Never set by the game.
    static void UsePlainHttpForTests(bool plain);

private:
    static HttpClient& Shared();
    // Waits for the call's answer and logs a failed one.
    static Sequence Receive(std::shared_ptr<HttpCall> call, HttpReply& reply);
};

}  // namespace ll
