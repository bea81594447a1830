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

// A designer's or a store's number as a whole T: truncated toward zero, held to T's range, and 0 for
// a number that is none (NaN). A plain cast of a value past the range is undefined.
template <class T>
requires std::is_integral_v<T> && std::is_signed_v<T>
constexpr T SaturatingCast(double value) {
    // Both bounds are powers of two and so exact doubles: -2^n is T's lowest, 2^n the first past its highest.
    constexpr double past = -static_cast<double>(std::numeric_limits<T>::min());
    if (value != value) return 0;
    if (value >= past) return std::numeric_limits<T>::max();
    if (value <= -past) return std::numeric_limits<T>::min();
    return static_cast<T>(value);
}

}  // namespace ll
