/*
 * Checks the tracker that keeps asking a host's health check and reports whether it is reachable.
 * Requests go to a real local server, which counts them on its own thread, while the test steps
 * frames until enough have arrived. What the tracker concluded is read from the captured log.
 * Plain http is switched on by the base fixture, and the console test turns it off and on again
 * itself.
 */
#include "publisher/NetworkReachabilityTracker.h"

#include "LocalServer.h"
#include "engine/Console.h"
#include "engine/Object.h"
#include "publisher/KorvalinPublishing.h"
#include "publisher/PublisherConsole.h"

namespace ll {
namespace {

class ReachabilityTest : public LocalServerTest {
protected:
    // The host and the interval are set before Run, since Run starts the loop with them.
    NetworkReachabilityTracker& StartTracker(const std::string& host) {
        auto& tracker = Engine::Get().PersistentRoot().AddChild("Tracker").AddComponent<NetworkReachabilityTracker>();
        tracker.host = host;
        tracker._timeInterval = 1.0F;
        tracker.Run();
        return tracker;
    }
    // Runs frames until the tracker has acted on `count` answers: it asks again only after that.
    void WaitForHandledChecks(int count) {
        // The arrival of check count + 1 proves that answer `count` was handled. `checks_` counts
        // from the start of the test, not from this call, so later waits need larger numbers.
        ASSERT_TRUE(RunFramesUntil([&] { return checks_ > count; }));
    }
    std::vector<std::string> Reports() const {
        std::vector<std::string> reports;
        for (const auto& line : log_.Lines()) {
            if (line.find("Network reachability (") != std::string::npos) reports.push_back(line);
        }
        return reports;
    }
};

TEST_F(ReachabilityTest, TheFirstResultAndEveryChangeAreReportedRepeatsAreNot) {
    StartTracker(server_.Host());
    WaitForHandledChecks(2);  // the same answer twice: reported once
    EXPECT_EQ(Reports(), std::vector<std::string>{"[Korvalin] Analytics event triggered: Network reachability (True)"});
    healthStatus_ = 503;
    // Check 3 had already reached the server when the status changed, so it may have been answered
    // either way. Check 4 surely gets 503, and waiting until it is handled gives exactly one
    // change in both cases.
    WaitForHandledChecks(4);
    EXPECT_EQ(Reports().size(), 2U);
    EXPECT_EQ(Reports().back(), "[Korvalin] Analytics event triggered: Network reachability (False)");
}

TEST_F(ReachabilityTest, NoAnswerEndsTheLoop) {
    // Nothing is expected to listen on this port, so the request itself fails. Unlike a 503, which
    // is an answer and is reported as False, this ends the loop without a report.
    NetworkReachabilityTracker& tracker = StartTracker("127.0.0.1:1");
    ASSERT_TRUE(RunFramesUntil([&] { return !tracker.Running(); }));
    EXPECT_TRUE(Reports().empty());
    EXPECT_TRUE(log_.Contains("127.0.0.1:1/api/healthcheck failed"));
}

TEST_F(ReachabilityTest, CredentialsInTheHostNeverReachTheLog) {
    NetworkReachabilityTracker& tracker = StartTracker("player:s3cret@127.0.0.1:1");
    ASSERT_TRUE(RunFramesUntil([&] { return !tracker.Running(); }));
    // The failure must still name the host, so dropping the whole line would not satisfy the test;
    // only the part before the @ has to go.
    EXPECT_TRUE(log_.Contains("://127.0.0.1:1/api/healthcheck failed"));
    for (const auto& line : log_.Lines()) EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
}

// The browser test points the game at its own plain local server from the page's console.
TEST_F(ReachabilityTest, TheConsoleWatchesAServerWithTheKitsTrackerAndPlainHttpOnlyWhenAsked) {
    RegisterPublisherConsole();
    const std::vector<std::string> watch{server_.Host(), "1"};
    EXPECT_THROW(Console::Call("NetworkReachabilityTracker.Watch", watch), ConsoleError) << "no kit yet";
    const auto& tracker = *KorvalinPublishing::Create().GetObject().GetComponent<NetworkReachabilityTracker>();
    // The fixture's SetUp switched plain http on, so it has to be turned off before the refusal
    // can be seen.
    Console::Call("Client.UsePlainHttpForTests", {"false"});
    Console::Call("NetworkReachabilityTracker.Watch", watch);
    ASSERT_TRUE(RunFramesUntil([&] { return !tracker.Running(); }));
    EXPECT_EQ(checks_, 0) << "plain http reached the server unasked";
    Console::Call("Client.UsePlainHttpForTests", {"true"});
    // Watching again is accepted because the refused attempt ended the tracker's loop; while a
    // loop runs, the same call throws, as the last check shows.
    Console::Call("NetworkReachabilityTracker.Watch", watch);
    WaitForHandledChecks(1);
    EXPECT_EQ(Reports(), std::vector<std::string>{"[Korvalin] Analytics event triggered: Network reachability (True)"});
    EXPECT_THROW(Console::Call("NetworkReachabilityTracker.Watch", watch), ConsoleError) << "already watching";
}

TEST_F(ReachabilityTest, AnEmptyHostChecksNothing) {
    NetworkReachabilityTracker& tracker = StartTracker("");
    EXPECT_FALSE(tracker.Running());
}

}  // namespace
}  // namespace ll
