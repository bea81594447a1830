/*
 * Sends the kit's GET and POST requests through one shared client. Each send builds a request,
 * hands it to the client and leaves the waiting to Receive, which fills the caller's reply with
 * either an error or a response. The reply is held by reference, so it must outlive the sequence.
 * A reply without an error can still carry a failing status, so both Failed and IsSuccess matter.
 */
#include "publisher/Client.h"

#include "engine/StringFormat.h"
#include "publisher/KorvalinLogger.h"

namespace ll {
namespace {
constexpr const char* kJson = "application/json";
constexpr const char* kHealthCheckPath = "/api/healthcheck";
bool plainHttp = false;
}  // namespace

HttpClient& Client::Shared() {
    static HttpClient client;
    // The static initializer runs once, so the header is added a single time however often Shared
    // is called.
    [[maybe_unused]] static const bool configured = (client.AddDefaultHeader(std::string("Accept: ") + kJson), true);
    return client;
}

// The flag picks the scheme in HealthCheckUrl, and the client must be told as well to allow it.
void Client::UsePlainHttpForTests(bool plain) {
    plainHttp = plain;
    Shared().AllowPlainHttp(plain);
}

std::string Client::HealthCheckUrl(const std::string& host) {
    return std::string(plainHttp ? "http://" : "https://") + host + kHealthCheckPath;
}

Sequence Client::Receive(std::shared_ptr<HttpCall> call, HttpReply& reply) {
    // Captured by reference: g++ 12 destroys a lambda's captures twice inside a co_await.
    co_await Until([&call] { return call->Done(); });
    reply.error = call->Error();
    if (reply.Failed()) {
        try {
            reply.Rethrow();
        } catch (const std::exception& error) {
            KorvalinLogger::LogException(error);
        }
        co_return;
    }
    reply.response = call->Response();
}

Sequence Client::SendGetAsync(std::string url, HttpReply& reply) {
    // The request is handed over outside the co_await: g++ 12 mishandles
    // class temporaries and class parameters moved into a nested coroutine.
    HttpRequest request{"GET", std::move(url), "", ""};
    const auto call = Shared().Send(std::move(request));
    co_await Receive(call, reply);
}

Sequence Client::SendPostAsync(std::string url, HttpContent content, HttpReply& reply) {
    HttpRequest request{"POST", std::move(url), std::move(content.contentType), std::move(content.body)};
    const auto call = Shared().Send(std::move(request));
    co_await Receive(call, reply);
}

Sequence Client::SendPostAsync(std::string url, std::string contents, HttpReply& reply) {
    // `contents` is copied into the request, not moved, because the log line below still needs it.
    HttpRequest request{"POST", std::move(url), std::string(kJson) + "; charset=utf-8", contents};
    const auto call = Shared().Send(std::move(request));
    co_await Receive(call, reply);
    if (reply.Failed()) co_return;
    const std::string answer = "(" + reply.response.Describe() + ", " + reply.response.body + ")";
    KorvalinLogger::Log(Format("POST request sent\n\nContents:\n{0}\n\nResponse:\n{1}\n", contents, answer));
    KorvalinLogger::Log(reply.response.IsSuccess() ? "POST request: Succeeded" : "POST request: Failed");
}

Sequence Client::CheckHealthAsync(std::string host, bool& reachable, AsyncResult& result) {
    HttpReply reply;
    co_await SendGetAsync(HealthCheckUrl(host), reply);
    result.error = reply.error;
    // A host that answers with a failing status gives false here and no error in `result`, so the
    // two outcomes stay distinct.
    reachable = !reply.Failed() && reply.response.IsSuccess();
}

}  // namespace ll
