/*
 * Sends HTTP requests through the browser's fetch and settles each call when its answer or failure
 * comes back. Send files the call under a new number in a map shared by every client, and
 * StartFetch hands that number to JavaScript, which returns it through ll_http_answered or
 * ll_http_failed. Both go to HttpAnswers, which takes the call out of the map, fills it in and
 * sets its done flag last. A call is thus settled at most once, and an answer whose number is gone
 * is dropped.
 */
#include <emscripten.h>

#include <map>

#include "platform/http/AddressForLog.h"
#include "platform/http/HttpClient.h"

// The browser's fetch carries the game's requests; it verifies certificates itself and never
// blocks the frame. Answers come back between frames through the two functions below.
// The JavaScript in EM_JS and EM_ASM is not C++: the formatter would split its operators ("= ==").
// clang-format off
namespace ll {
namespace {
// Covers the whole exchange, 20 seconds from the start of the fetch to the last byte of the body.
constexpr int kTimeoutMilliseconds = 20000;

// The calls in flight by their number; a call whose client went away is no longer here.
std::map<int, std::shared_ptr<HttpCall>>& InFlight() {
    static std::map<int, std::shared_ptr<HttpCall>> calls;
    return calls;
}

// Everything passed by pointer is copied before this returns, so the caller's strings may die
// right after the call. A bodyLength of -1 means no body at all, while 0 sends an empty one.
EM_JS(void, StartFetch, (int id, const char* method, const char* url, const char* headers, const char* body, int bodyLength,
                         int timeout), {
    const controller = new AbortController();
    const timer = setTimeout(function() { controller.abort(); }, timeout);
    const init = {method : UTF8ToString(method), headers : {}, signal : controller.signal};
    UTF8ToString(headers).split("\n").forEach(function(line) {
        // Only the first colon splits the line, so a value may hold colons itself. A later line
        // with the same spelling of the name replaces the earlier one.
        const colon = line.indexOf(":");
        if (colon > 0) init.headers[line.slice(0, colon).trim()] = line.slice(colon + 1).trim();
    });
    if (bodyLength >= 0) init.body = HEAPU8.slice(body, body + bodyLength);
    const text = function(s) {
        const size = lengthBytesUTF8(s) + 1;
        const at = _malloc(size);
        stringToUTF8(s, at, size);
        return at;
    };
    fetch(UTF8ToString(url), init)
        .then(function(response) {
            return response.arrayBuffer().then(function(buffer) {
                // The timer stops only once the body is in: an abort while it is still being read
                // ends in the catch below.
                clearTimeout(timer);
                let head = "";
                response.headers.forEach(function(value, name) { head += name + ": " + value + "\n"; });
                const bytes = new Uint8Array(buffer);
                // The extra byte keeps the allocation from being zero-sized when the body is
                // empty.
                const at = _malloc(bytes.length + 1);
                HEAPU8.set(bytes, at);
                const headAt = text(head);
                _ll_http_answered(id, response.status, headAt, at, bytes.length);
                // Both buffers are freed as soon as the call returns, so the C++ side has to copy
                // what it keeps.
                _free(at);
                _free(headAt);
            });
        })
        .catch(function(error) {
            clearTimeout(timer);
            const at = text(error && error.name === "AbortError" ? "timed out" : String(error && error.message || error));
            _ll_http_failed(id, at);
            _free(at);
        });
});

// Finding and removing go together: whoever takes the call is the only one to settle it, and a
// second report for the same number gets null.
std::shared_ptr<HttpCall> Take(int id) {
    const auto found = InFlight().find(id);
    if (found == InFlight().end()) return nullptr;
    auto call = std::move(found->second);
    InFlight().erase(found);
    return call;
}
}  // namespace

// The answer of call `id`: status, headers one per line, and body.
extern "C" EMSCRIPTEN_KEEPALIVE void ll_http_answered(int id, int status, const char* headers, const char* body, int length);
// Call `id` got no answer.
extern "C" EMSCRIPTEN_KEEPALIVE void ll_http_failed(int id, const char* reason);

struct HttpAnswers {
    // Any HTTP status lands here, 404 and 500 included, since fetch fails only when no response
    // came.
    static void Answer(int id, int status, const char* headers, const char* body, int length) {
        const auto call = Take(id);
        if (!call) return;
        call->response_.status = status;
        const std::string lines = headers;
        for (size_t start = 0; start < lines.size();) {
            // A last line without a newline ends at the end of the text. With "a: 1\nb: 2\n" the
            // lines end at 4 and 9, start moves to 5 and then 10, and the loop stops.
            const size_t end = std::min(lines.find('\n', start), lines.size());
            const std::string line = lines.substr(start, end - start);
            if (const auto colon = line.find(": "); colon != std::string::npos) {
                call->response_.headers.emplace_back(line.substr(0, colon), line.substr(colon + 2));
            }
            start = end + 1;
        }
        // Taken by length, not up to a terminator, so a binary body keeps its zero bytes.
        call->response_.body.assign(body, static_cast<size_t>(length));
        // Set after the response is filled in, with release order, so that a reader who sees the
        // flag with acquire order also sees the whole response.
        call->done_.store(true, std::memory_order_release);
    }
    static void Fail(int id, const std::string& reason) {
        const auto call = Take(id);
        if (!call) return;
        call->error_ = std::make_exception_ptr(
            HttpTransferError(call->request_.method + " " + AddressForLog(call->request_.url) + " failed: " + reason));
        call->done_.store(true, std::memory_order_release);
    }
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    // A caller still waiting on a request must hear that it will never be answered.
    for (const auto& call : queue_) {
        if (call->Done()) continue;
        // The queue doesn't know the calls' numbers, so the map is searched by pointer. Once the
        // entry is gone, a late answer from the browser finds nothing and cannot overwrite the
        // error set below.
        for (auto it = InFlight().begin(); it != InFlight().end(); ++it) {
            if (it->second != call) continue;
            InFlight().erase(it);
            break;
        }
        call->error_ = std::make_exception_ptr(HttpTransferError(
            call->request_.method + " " + AddressForLog(call->request_.url) + " got no answer: the HTTP client shut down"));
        call->done_.store(true, std::memory_order_release);
    }
}

void HttpClient::AddDefaultHeader(std::string header) { defaultHeaders_.push_back(std::move(header)); }

std::shared_ptr<HttpCall> HttpClient::Send(HttpRequest request) {
    // Shared by all clients, as the map is, so two clients never use the same number.
    static int nextId = 1;
    auto call = std::make_shared<HttpCall>();
    call->request_ = std::move(request);
    const HttpRequest& sent = call->request_;
    // Calls this client started, so that it can answer the unfinished ones when it goes.
    std::erase_if(queue_, [](const std::shared_ptr<HttpCall>& old) { return old->Done(); });
    queue_.push_back(call);
    const int id = nextId++;
    // Filed before the scheme is checked, because Fail finds the call by its number.
    InFlight().emplace(id, call);
    const bool secure = sent.url.rfind("https://", 0) == 0;
    const bool plain = sent.url.rfind("http://", 0) == 0;
    if (!secure && !(plain && allowPlainHttp_)) {
        HttpAnswers::Fail(id, "the address's scheme is refused");
        return call;
    }
    std::string headers;
    for (const std::string& header : defaultHeaders_) headers += header + "\n";
    // Added after the defaults, so it wins over a default header spelled the same way.
    if (!sent.contentType.empty()) headers += "Content-Type: " + sent.contentType + "\n";
    // The browser's fetch throws when a GET or HEAD request carries a body.
    const bool hasBody = sent.method != "GET" && sent.method != "HEAD";
    StartFetch(id, sent.method.c_str(), sent.url.c_str(), headers.c_str(), sent.body.data(),
               hasBody ? static_cast<int>(sent.body.size()) : -1, kTimeoutMilliseconds);
    return call;
}

extern "C" void ll_http_answered(int id, int status, const char* headers, const char* body, int length) {
    HttpAnswers::Answer(id, status, headers, body, length);
}

extern "C" void ll_http_failed(int id, const char* reason) { HttpAnswers::Fail(id, reason); }

}  // namespace ll
