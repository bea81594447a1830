/*
 * Runs HTTP requests one after another on a worker thread. Send queues a call and returns it at
 * once; Work takes calls in order, passes each to Transfer and sets done_ last, which publishes
 * the answer or error to the thread polling Done(). The mutex guards the queue and the default
 * headers, while the two flags are atomic because they are also read without it. A failure ends
 * only its own call; destruction aborts the running transfer and fails whatever is still queued.
 */
#include "platform/http/HttpClient.h"

#include <mutex>

#include "platform/http/AddressForLog.h"
#include "platform/http/Curl.h"

namespace ll {
namespace {
constexpr long kConnectTimeoutSeconds = 10;
constexpr long kTransferTimeoutSeconds = 20;

size_t AppendBody(char* data, size_t size, size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    // libcurl treats any count other than the one it passed in as a failed write and ends the
    // transfer.
    return size * count;
}

size_t AppendHeader(char* data, size_t size, size_t count, void* target) {
    std::string line(data, size * count);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    auto& headers = *static_cast<std::vector<std::pair<std::string, std::string>>*>(target);
    if (line.rfind("HTTP/", 0) == 0) {
        headers.clear();  // a redirect or an interim answer starts the list again
    } else if (const auto colon = line.find(':'); colon != std::string::npos) {
        const auto value = line.find_first_not_of(' ', colon + 1);
        headers.emplace_back(line.substr(0, colon), value == std::string::npos ? "" : line.substr(value));
    }
    return size * count;
}

int AbortWhenStopping(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A nonzero result makes libcurl abort, so shutdown need not sit out the transfer time-out.
    return static_cast<std::atomic<bool>*>(stopping)->load() ? 1 : 0;
}
}  // namespace

HttpClient::HttpClient() {
    worker_ = std::thread([this] { Work(); });
}

HttpClient::~HttpClient() {
    {
        // The flag is atomic, yet it is set under the mutex: otherwise the worker could test it,
        // miss the change and the wake-up, and sleep on while join waits.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void HttpClient::AddDefaultHeader(std::string header) {
    std::lock_guard lock(mutex_);
    // Headers are read when a transfer starts, so this also reaches requests already queued but
    // not yet begun.
    defaultHeaders_.push_back(std::move(header));
}

std::shared_ptr<HttpCall> HttpClient::Send(HttpRequest request) {
    // Shared by the caller and the worker, so a caller may let go of a call before it finishes.
    auto call = std::make_shared<HttpCall>();
    call->request_ = std::move(request);
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(call);
    }
    wake_.notify_one();
    return call;
}

void HttpClient::Work() {
    // Set up with the first request, so that a client never used loads nothing.
    const Curl* curl = nullptr;
    CURL* handle = nullptr;
    while (true) {
        std::shared_ptr<HttpCall> call;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            // Stopping wins over a queue that still has entries; those are failed after the loop.
            if (stopping_) break;
            call = std::move(queue_.front());
            queue_.pop_front();
        }
        try {
            if (curl == nullptr && (curl = Curl::Get()) != nullptr) handle = curl->Init();
            if (handle == nullptr) throw HttpTransferError("The HTTP client could not be set up");
            Transfer(*call, *curl, handle);
        } catch (...) {
            // An exception leaving the thread would end the program, so it is kept for Response()
            // to rethrow.
            call->error_ = std::current_exception();
        }
        // Pairs with the acquire in Done(): a reader that sees true also sees the response and
        // error written before it.
        call->done_.store(true, std::memory_order_release);
    }
    if (handle != nullptr) curl->Cleanup(handle);
    // A caller still waiting on a request that never left must hear that it never will.
    std::deque<std::shared_ptr<HttpCall>> unsent;
    {
        std::lock_guard lock(mutex_);
        // Taken out in one step so that the errors are built without holding the lock.
        unsent.swap(queue_);
    }
    for (const auto& call : unsent) {
        call->error_ = std::make_exception_ptr(HttpTransferError(call->request_.method + " " + AddressForLog(call->request_.url) +
                                                                 " was not sent: the HTTP client shut down"));
        call->done_.store(true, std::memory_order_release);
    }
}

void HttpClient::Transfer(HttpCall& call, const Curl& curl, void* rawHandle) {
    CURL* handle = static_cast<CURL*>(rawHandle);
    const HttpRequest& request = call.request_;
    // Clears the previous request's options but keeps live connections, which is what makes
    // reusing the handle worthwhile.
    curl.Reset(handle);

    curl_slist* headers = nullptr;
    {
        std::lock_guard lock(mutex_);
        for (const std::string& header : defaultHeaders_) headers = curl.AppendHeader(headers, header.c_str());
    }
    if (!request.contentType.empty()) {
        // The list copies the text, so the temporary string may go; the list itself must last
        // until Perform returns.
        headers = curl.AppendHeader(headers, ("Content-Type: " + request.contentType).c_str());
    }

    curl.SetOption(handle, CURLOPT_URL, request.url.c_str());
    // Read once: a redirect must not be allowed a scheme the request itself was refused.
    const char* protocols = allowPlainHttp_ ? "https,http" : "https";
    curl.SetOption(handle, CURLOPT_PROTOCOLS_STR, protocols);
    curl.SetOption(handle, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl.SetOption(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.SetOption(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl.SetOption(handle, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl.SetOption(handle, CURLOPT_TIMEOUT, kTransferTimeoutSeconds);
    // Keeps libcurl from using signals for time-outs, which is unsuitable in a program with
    // several threads.
    curl.SetOption(handle, CURLOPT_NOSIGNAL, 1L);
    curl.SetOption(handle, CURLOPT_HTTPHEADER, headers);
    curl.SetOption(handle, CURLOPT_WRITEFUNCTION, AppendBody);
    curl.SetOption(handle, CURLOPT_WRITEDATA, &call.response_.body);
    curl.SetOption(handle, CURLOPT_HEADERFUNCTION, AppendHeader);
    curl.SetOption(handle, CURLOPT_HEADERDATA, &call.response_.headers);
    // The progress callback is off by default, and without this line AbortWhenStopping would not
    // be called.
    curl.SetOption(handle, CURLOPT_NOPROGRESS, 0L);
    curl.SetOption(handle, CURLOPT_XFERINFOFUNCTION, AbortWhenStopping);
    curl.SetOption(handle, CURLOPT_XFERINFODATA, &stopping_);
    if (request.method == "POST") {
        curl.SetOption(handle, CURLOPT_POST, 1L);
        // libcurl keeps only the pointer; the body belongs to the call and outlives Perform. The
        // explicit size lets it contain zero bytes.
        curl.SetOption(handle, CURLOPT_POSTFIELDS, request.body.c_str());
        curl.SetOption(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    } else if (request.method != "GET") {
        curl.SetOption(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    const CURLcode result = curl.Perform(handle);
    curl.FreeHeaders(headers);
    // Only transfer failures count here: a 404 is still a result of CURLE_OK and reaches the
    // caller through its status.
    if (result != CURLE_OK) {
        throw HttpTransferError(request.method + " " + AddressForLog(request.url) + " failed: " + curl.ErrorText(result));
    }
    curl.GetInfo(handle, CURLINFO_RESPONSE_CODE, &call.response_.status);
}

}  // namespace ll
