#pragma once
#include <httplib.h>

#include <chrono>
#include <atomic>
#include <string>
#include <thread>

#include "KitFixture.h"
#include "publisher/Client.h"

namespace ll {

// An HTTP server on 127.0.0.1 at a free port, for the kit's network tests.
class LocalServer {
public:
    LocalServer() {
        // One request per connection: a kept-alive connection would hold stop() for seconds.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalServer() {
        server_.stop();
        thread_.join();
    }
    httplib::Server& Routes() { return server_; }
    std::string Host() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// A kit test with a local server whose health check answers `healthStatus_` and counts the checks.
class LocalServerTest : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Client::UsePlainHttpForTests(true);
        server_.Routes().Get("/api/healthcheck", [this](const httplib::Request&, httplib::Response& response) {
            ++checks_;
            response.status = healthStatus_;
        });
    }
    void TearDown() override {
        Client::UsePlainHttpForTests(false);
        KitFixture::TearDown();
    }

    LocalServer server_;
    std::atomic<int> healthStatus_{200};
    std::atomic<int> checks_{0};
};

}  // namespace ll
