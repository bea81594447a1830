#include <gtest/gtest.h>

#include "engine/Event.h"

namespace ll {

TEST(Event, ListenersRunInJoinOrderAndLeaveSafelyDuringRaise) {
    Event<int> event;
    std::vector<std::string> calls;
    Subscription second;
    auto first = event.Join([&](int v) {
        calls.push_back("first " + std::to_string(v));
        second.Reset();  // leaving another listener mid-raise: it is not called
    });
    second = event.Join([&](int) { calls.push_back("second"); });
    auto third = event.Join([&](int) { calls.push_back("third"); });
    event.Raise(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 7", "third"}));
}

}  // namespace ll
