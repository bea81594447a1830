#pragma once
#include <limits>
#include <type_traits>

namespace ll {

// a + b held to T's range: counters and amounts that an edited store or the console can push to their
// limit stop there instead of wrapping to the other end.
template <class T>
    requires std::is_integral_v<T>
constexpr T SaturatingAdd(T a, T b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace ll
