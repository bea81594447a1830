/*
 * Pins down what Event does when its listeners join, leave, raise again, throw or destroy it while
 * a raise is running. Join hands back a Subscription, and Reset on that makes the listener leave.
 * Most cases log each call as a name plus the raised value, so the expected lists show both who
 * was called and in what order.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Event.h"

namespace ll {

TEST(Event, ListenersRunInJoinOrderAndLeaveSafelyDuringRaise) {
    Event<int> event;
    std::vector<std::string> calls;
    // Declared before the first listener joins, because that listener's lambda refers to it; it is
    // filled in only afterwards.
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

namespace {

// Listeners that change the event while it is raised. Each case joins its listeners, then
// the event is raised with 1 and with 2; a listener may raise it again with 10 from inside.
struct Reentrancy {
    // Declared ahead of the subscriptions, so it is destroyed after them.
    Event<int> event;
    std::vector<std::string> calls;
    std::array<Subscription, 3> listeners;
    std::vector<Subscription> joinedLater;

    // The listener keeps a pointer to this object, which therefore must not be copied or moved
    // once listeners have joined.
    std::function<void(int)> Logs(const std::string& name) {
        return [this, name](int value) { calls.push_back(name + std::to_string(value)); };
    }
    // Logs, and the raise with 1 raises the event again with 10 from inside.
    std::function<void(int)> LogsAndRaisesInside(const std::string& name) {
        return [this, name](int value) {
            calls.push_back(name + std::to_string(value));
            // Only the value 1 raises again; without that check the inner raise with 10 would
            // raise itself without end.
            if (value == 1) event.Raise(10);
        };
    }
};

// One row of the table: join sets up the listeners, and calls is the whole log expected after both
// raises.
struct ReentrancyCase {
    const char* what;
    std::function<void(Reentrancy&)> join;
    std::vector<std::string> calls;
};

}  // namespace

TEST(Event, ListenersThatChangeTheEventDuringARaise) {
    const std::vector<ReentrancyCase> cases = {
        {"a listener leaves itself while it runs",
         [](Reentrancy& r) {
             r.listeners[0] = r.event.Join([&r, name = std::string("a")](int value) {
                 r.listeners[0].Reset();
                 r.calls.push_back(name + std::to_string(value));  // its captures live until it returns
             });
             r.listeners[1] = r.event.Join(r.Logs("b"));
         },
         {"a1", "b1", "b2"}},
        {"a listener leaves one that already ran",
         [](Reentrancy& r) {
             r.listeners[0] = r.event.Join(r.Logs("a"));
             r.listeners[1] = r.event.Join([&r](int value) {
                 r.calls.push_back("b" + std::to_string(value));
                 // Removing an entry ahead of the running one must not shift the walk, so c1 still
                 // follows b1. In the second raise this Reset runs again on an emptied
                 // subscription and does nothing.
                 r.listeners[0].Reset();
             });
             r.listeners[2] = r.event.Join(r.Logs("c"));
         },
         {"a1", "b1", "c1", "b2", "c2"}},
        {"a listener that joins is first called by the next raise",
         [](Reentrancy& r) {
             r.listeners[0] = r.event.Join([&r](int value) {
                 r.calls.push_back("a" + std::to_string(value));
                 // Joins on the value 1 only; the second raise would otherwise replace b with a
                 // fresh listener.
                 if (value == 1) r.listeners[1] = r.event.Join(r.Logs("b"));
             });
         },
         {"a1", "a2", "b2"}},
        {"joins that grow the list do not move the listener that is running",
         [](Reentrancy& r) {
             r.listeners[0] = r.event.Join([&r, name = std::string("a")](int value) {
                 if (value == 1) {
                     // A hundred joins are meant to make the list grow while this listener runs.
                     // It reads its captured name only afterwards, so captures that had moved or
                     // been freed would show in the log.
                     for (int i = 0; i < 100; ++i) r.joinedLater.push_back(r.event.Join([](int) {}));
                 }
                 r.calls.push_back(name + std::to_string(value));
             });
             r.listeners[1] = r.event.Join(r.Logs("b"));
         },
         {"a1", "b1", "a2", "b2"}},
        {"a raise inside a raise calls everyone, then the outer raise goes on",
         [](Reentrancy& r) {
             // a logs a1 and raises at once, so a10 and b10 are both logged before the outer raise
             // gets to b1.
             r.listeners[0] = r.event.Join(r.LogsAndRaisesInside("a"));
             r.listeners[1] = r.event.Join(r.Logs("b"));
         },
         {"a1", "a10", "b10", "b1", "a2", "b2"}},
        {"a listener that leaves in the inner raise is not called by the outer one",
         [](Reentrancy& r) {
             r.listeners[0] = r.event.Join(r.LogsAndRaisesInside("a"));
             r.listeners[1] = r.event.Join([&r](int value) {
                 r.calls.push_back("b" + std::to_string(value));
                 // The outer raise has yet to reach b when b leaves here, so it must check again
                 // before calling: c1 comes next, with no b1.
                 if (value == 10) r.listeners[1].Reset();
             });
             r.listeners[2] = r.event.Join(r.Logs("c"));
         },
         {"a1", "a10", "b10", "c10", "c1", "a2", "c2"}},
        {"a listener that joins in the inner raise is called by neither",
         [](Reentrancy& r) {
             r.listeners[0] = r.event.Join(r.LogsAndRaisesInside("a"));
             r.listeners[1] = r.event.Join([&r](int value) {
                 r.calls.push_back("b" + std::to_string(value));
                 // The outer raise is still under way and must keep to the listeners it began
                 // with, so c is first heard with 2.
                 if (value == 10) r.listeners[2] = r.event.Join(r.Logs("c"));
             });
         },
         {"a1", "a10", "b10", "b1", "a2", "b2", "c2"}},
    };
    for (const ReentrancyCase& c : cases) {
        SCOPED_TRACE(c.what);
        Reentrancy r;
        c.join(r);
        r.event.Raise(1);
        r.event.Raise(2);
        EXPECT_EQ(r.calls, c.calls);
    }
}

TEST(Event, EveryoneLeavingDuringARaiseLeavesNoListeners) {
    Event<> event;
    Subscription first, second;
    first = event.Join([&] {
        first.Reset();
        second.Reset();
        // The leaves count at once, even though the raise that called this listener has not
        // finished.
        EXPECT_FALSE(event.HasListeners());
    });
    second = event.Join([] { ADD_FAILURE() << "left before its turn"; });
    event.Raise();
    EXPECT_FALSE(event.HasListeners());
}

TEST(Event, DestroyingTheEventDuringARaiseIsSafe) {
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    Subscription destroyer = event->Join([&] {
        ++calls;
        // Destroys the event while its own Raise is still on the stack, so Raise must not touch
        // the event's members after this returns.
        event.reset();
    });
    Subscription later = event->Join([&] { ++calls; });
    event->Raise();
    EXPECT_EQ(event, nullptr);
    // Whether the later listener is still called is left open; only the first call is required.
    EXPECT_GE(calls, 1);
    destroyer.Reset();  // the event is gone: leaving it does nothing
    later.Reset();
}

TEST(Event, AListenerThatThrowsLeavesTheEventUsable) {
    Event<int> event;
    std::vector<std::string> calls;
    Subscription second;
    Subscription first = event.Join([&](int value) {
        calls.push_back("first" + std::to_string(value));
        if (value == 1) {
            // Leaves and then throws, so tidying up after the leave cannot rely on Raise reaching
            // its normal end.
            second.Reset();
            throw std::runtime_error("listener failed");
        }
    });
    second = event.Join([&](int value) { calls.push_back("second" + std::to_string(value)); });
    EXPECT_THROW(event.Raise(1), std::runtime_error);
    // The leave made during the failed raise holds, and the next raise is an outer one again.
    Subscription third = event.Join([&](int value) { calls.push_back("third" + std::to_string(value)); });
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "first2", "third2"}));
    first.Reset();
    third.Reset();
    // Nothing of the second listener may linger either, though it left during the raise that
    // failed.
    EXPECT_FALSE(event.HasListeners());
}

}  // namespace ll
