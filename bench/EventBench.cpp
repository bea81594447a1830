#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCount.h"
#include "engine/Event.h"

namespace ll {
namespace {

// One raise of an event over as many listeners as the argument, the way the character's money
// and the clock's date events reach every screen once a frame.
void BM_EventRaise(benchmark::State& state) {
    Event<int> event;
    long sum = 0;
    std::vector<Subscription> listeners;
    for (int i = 0; i < state.range(0); ++i) listeners.push_back(event.Join([&sum](int value) { sum += value; }));
    {
        const bench::AllocationCount count(state, "allocs_per_raise");
        for (auto _ : state) {
            event.Raise(1);
            benchmark::DoNotOptimize(sum);
        }
    }
}
BENCHMARK(BM_EventRaise)->Arg(1)->Arg(8)->Arg(64)->Arg(512);

// A raise whose first listener raises the event again: the nested raise walks the same list.
void BM_EventRaiseInsideRaise(benchmark::State& state) {
    Event<int> event;
    long sum = 0;
    std::vector<Subscription> listeners;
    listeners.push_back(event.Join([&event](int depth) {
        if (depth > 0) event.Raise(depth - 1);
    }));
    for (int i = 0; i < state.range(0); ++i) listeners.push_back(event.Join([&sum](int value) { sum += value; }));
    {
        const bench::AllocationCount count(state, "allocs_per_raise");
        for (auto _ : state) {
            event.Raise(1);
            benchmark::DoNotOptimize(sum);
        }
    }
}
BENCHMARK(BM_EventRaiseInsideRaise)->Arg(8)->Arg(64);

}  // namespace
}  // namespace ll
