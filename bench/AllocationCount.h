#pragma once
// Counts every allocation of the program that includes this header, so that a benchmark can show
// that the work it measures makes none. Include it from one source of a benchmark program only:
// it replaces the global operator new.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace ll::bench {
inline std::atomic<long> allocations{0};
}  // namespace ll::bench

[[gnu::noinline]] void* operator new(std::size_t size) {
    ll::bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace ll::bench {

// Allocations per iteration while the state ran, as a counter beside the time.
class AllocationCount {
public:
    AllocationCount(benchmark::State& state, std::string counter)
        : state_(state), counter_(std::move(counter)), start_(allocations.load()) {}
    ~AllocationCount() {
        state_.counters[counter_] =
            benchmark::Counter(static_cast<double>(allocations.load() - start_), benchmark::Counter::kAvgIterations);
    }
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;

private:
    benchmark::State& state_;
    std::string counter_;
    long start_;
};

}  // namespace ll::bench
