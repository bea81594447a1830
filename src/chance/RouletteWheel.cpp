/*
 * Turns the angles of ball and wheel into a pocket number and an offset from that pocket's centre.
 * OffsetFromPocket and NumberAt both take an angle between 0 and 360, as Relative returns it.
 */
#include "chance/RouletteWheel.h"

#include <algorithm>
#include <cmath>

namespace ll::RouletteWheel {

bool IsRed(int number) {
    constexpr std::array<int, 18> reds{1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    return std::find(reds.begin(), reds.end(), number) != reds.end();
}

float Wrapped(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0F);
    return wrapped < 0.0F ? wrapped + 360.0F : wrapped;
}

float Relative(float ball, float wheel) {
    const float r = Wrapped(ball) - Wrapped(wheel);
    return r < 0.0F ? r + 360.0F : r;
}

float OffsetFromPocket(float relative) {
    // Even steps of i are pocket centres; i = 74 is the zero again at 360, so 358 gives about -2.
    for (int i = 0; i <= 78; i += 2) {
        if (angle2 * static_cast<float>(i - 1) <= relative && relative < angle2 * static_cast<float>(i + 1)) {
            return relative - angle2 * static_cast<float>(i);
        }
    }
    return 0.0F;
}

int NumberAt(float relative) {
    for (int k = 0; k < Pockets; ++k) {
        if (angle2 * static_cast<float>(2 * k - 1) <= relative && relative < angle2 * static_cast<float>(2 * k + 1)) {
            return numbers[static_cast<size_t>(k)];
        }
    }
    return 0;
}

}  // namespace ll::RouletteWheel
