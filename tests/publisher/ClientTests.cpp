/*
 * Checks the HTTP client against a server on the local machine, from the request headers to the
 * logged exchange. A request runs as a sequence that writes its outcome into objects the test
 * owns, so the tests step frames until the sequence has ended and only then read them. A status
 * such as 404 is still an answer, whereas a connection that can't be made or an address that is
 * refused counts as a failure. The last test uses HttpClient directly to see what its destruction
 * does to open calls.
 */
#include "publisher/Client.h"

#include "LocalServer.h"

namespace ll {
namespace {

class ClientTest : public LocalServerTest {
protected:
    // Sets the status the server is to answer with before the request goes out. A failing status
    // must still leave the result without an error, since the server did answer; only reachable
    // turns false.
    bool CheckHealth(int status) {
        healthStatus_ = status;
        bool reachable = false;
        AsyncResult result;
        const int id = SequenceOwner().StartSequence(Client::CheckHealthAsync(server_.Host(), reachable, result));
        EXPECT_TRUE(RunFramesUntil([&] { return !SequenceOwner().IsSequenceRunning(id); }));
        EXPECT_FALSE(result.Failed()) << result.Message();
        return reachable;
    }
};

TEST_F(ClientTest, HealthCheckCountsOnlySuccessCodesAsReachable) {
    EXPECT_TRUE(CheckHealth(200));
    EXPECT_TRUE(CheckHealth(204));
    EXPECT_FALSE(CheckHealth(404));
    EXPECT_FALSE(CheckHealth(503));
}

TEST_F(ClientTest, GetAcceptsJsonAndDoesNotHoldTheFrame) {
    std::string accepted;
    // The handler stores the header before it answers, so accepted is filled by the time the
    // sequence has ended.
    server_.Routes().Get("/slow", [&](const httplib::Request& request, httplib::Response& response) {
        accepted = request.get_header_value("Accept");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        response.set_content("{}", "application/json");
    });
    HttpReply reply;
    const int id = SequenceOwner().StartSequence(Client::SendGetAsync("http://" + server_.Host() + "/slow", reply));
    Engine::Get().Step(1.0F / 60.0F);  // returns at once although the answer takes a while
    // The server holds its answer for 50 ms, so a step that doesn't wait must find the request
    // still running.
    EXPECT_TRUE(SequenceOwner().IsSequenceRunning(id));
    ASSERT_TRUE(RunFramesUntil([&] { return !SequenceOwner().IsSequenceRunning(id); }));
    EXPECT_EQ(accepted, "application/json");
    EXPECT_EQ(reply.response.status, 200);
    EXPECT_EQ(reply.response.body, "{}");
}

TEST_F(ClientTest, PostWithFailingStatusLogsTheExchangeAndReturnsIt) {
    std::string received;
    std::string contentType;
    server_.Routes().Post("/api/things", [&](const httplib::Request& request, httplib::Response& response) {
        received = request.body;
        contentType = request.get_header_value("Content-Type");
        response.status = 404;
        response.set_content("missing", "text/plain");
    });
    HttpReply reply;
    const int id = SequenceOwner().StartSequence(
        Client::SendPostAsync("http://" + server_.Host() + "/api/things", std::string(R"({"a":1})"), reply));
    ASSERT_TRUE(RunFramesUntil([&] { return !SequenceOwner().IsSequenceRunning(id); }));

    EXPECT_EQ(received, R"({"a":1})");
    EXPECT_EQ(contentType, "application/json; charset=utf-8");
    EXPECT_EQ(reply.response.status, 404);
    EXPECT_EQ(reply.response.body, "missing");
    const auto& lines = log_.Lines();
    // With fewer than two lines, size() - 2 would wrap round to a huge index, so the test stops
    // here instead.
    ASSERT_GE(lines.size(), 2U);
    // Searching backwards from position 0 can only match at the start, so this tests the beginning
    // of the line. The exchange is logged first and the verdict after it.
    EXPECT_EQ(
        lines[lines.size() - 2].rfind("[Korvalin] POST request sent\n\nContents:\n{\"a\":1}\n\nResponse:\n(StatusCode: 404", 0),
        0U);
    EXPECT_NE(lines[lines.size() - 2].find(", missing)\n"), std::string::npos);
    EXPECT_EQ(lines.back(), "[Korvalin] POST request: Failed");
}

TEST_F(ClientTest, NoAnswerIsLoggedAndHandedToTheCaller) {
    // Starts as true so that the check for false proves the failed request wrote to it.
    bool reachable = true;
    AsyncResult result;
    // Nothing listens on port 1 of the loopback address.
    const int id = SequenceOwner().StartSequence(Client::CheckHealthAsync("127.0.0.1:1", reachable, result));
    ASSERT_TRUE(RunFramesUntil([&] { return !SequenceOwner().IsSequenceRunning(id); }));
    EXPECT_TRUE(result.Failed());
    EXPECT_FALSE(reachable);
    EXPECT_TRUE(log_.Contains("http://127.0.0.1:1/api/healthcheck failed"));
}

TEST_F(ClientTest, PlainHttpIsRefusedOutsideTests) {
    // With plain HTTP off, an http address ends in a failed reply, and the addresses the client
    // builds itself begin with https.
    Client::UsePlainHttpForTests(false);
    HttpReply reply;
    const int id = SequenceOwner().StartSequence(Client::SendGetAsync("http://" + server_.Host() + "/api/healthcheck", reply));
    ASSERT_TRUE(RunFramesUntil([&] { return !SequenceOwner().IsSequenceRunning(id); }));
    EXPECT_TRUE(reply.Failed());
    EXPECT_EQ(Client::HealthCheckUrl("example.invalid"), "https://example.invalid/api/healthcheck");
}

TEST_F(ClientTest, ShuttingDownFailsTheRequestsStillWaiting) {
    // Set on the server's side and polled by the test, hence atomic.
    std::atomic<bool> holding{false};
    server_.Routes().Get("/hold", [&](const httplib::Request&, httplib::Response& response) {
        holding = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        response.status = 200;
    });
    std::shared_ptr<HttpCall> inFlight;
    std::shared_ptr<HttpCall> waiting;
    {
        HttpClient client;
        client.AllowPlainHttp(true);
        inFlight = client.Send({"GET", "http://" + server_.Host() + "/hold", "", ""});
        while (!holding) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Sent only once the first request is inside its handler, so this one is still queued when
        // the block ends and the client is destroyed.
        waiting = client.Send({"GET", "http://" + server_.Host() + "/api/healthcheck", "", ""});
    }
    // The calls are shared, so they outlive the client and can be asked how they ended. The queued
    // one must hold an error, which Response() throws, and checks_ at 0 shows that it never
    // reached the server.
    EXPECT_TRUE(inFlight->Done());
    ASSERT_TRUE(waiting->Done());
    ASSERT_NE(waiting->Error(), nullptr);
    EXPECT_THROW(waiting->Response(), HttpTransferError);
    EXPECT_EQ(checks_, 0);
}

}  // namespace
}  // namespace ll
