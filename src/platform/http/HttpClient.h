#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace ll {

struct HttpResponse {
    long status = 0;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    bool IsSuccess() const { return status >= 200 && status <= 299; }
    // Status line and headers, as a log shows an answer.
    std::string Describe() const;
};

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::string contentType;  // empty: no body
    std::string body;
};

// The request never got an answer: no connection, a time-out, a refused address or scheme.
class HttpTransferError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One request in flight. It is finished by the client's worker and read on the
// main thread, which tests Done() once per frame.
class HttpCall {
public:
    bool Done() const { return done_.load(std::memory_order_acquire); }
    // The answer; rethrows the HttpTransferError when there was none. Only once Done().
    const HttpResponse& Response() const;
    std::exception_ptr Error() const { return error_; }

private:
    friend class HttpClient;
    friend struct HttpAnswers;  // the browser's answers, which arrive outside the client
    HttpRequest request_;
    HttpResponse response_;
    std::exception_ptr error_;
    std::atomic<bool> done_{false};
};

// An HTTPS client: one connection handle reused by one worker thread, so the
// frame never waits on the network. Certificates are always verified. Plain
// http is refused unless allowed, which only tests do for their local server.
struct Curl;

class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    std::shared_ptr<HttpCall> Send(HttpRequest request);
    // Sent with every request, e.g. "Accept: application/json".
    void AddDefaultHeader(std::string header);
    void AllowPlainHttp(bool allow) { allowPlainHttp_ = allow; }
    bool PlainHttpAllowed() const { return allowPlainHttp_; }

private:
    void Work();
    void Transfer(HttpCall& call, const Curl& curl, void* handle);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<HttpCall>> queue_;
    std::vector<std::string> defaultHeaders_;
    std::atomic<bool> allowPlainHttp_{false};
    std::atomic<bool> stopping_{false};
    std::thread worker_;
};

}  // namespace ll
