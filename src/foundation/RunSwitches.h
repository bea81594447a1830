#pragma once

namespace ll {

// Switches of one run of the program; never stored.
struct RunSwitches {
    // A testing switch: the clock runs twice as fast and jobs and courses gain at once.
    static inline bool IsCheat = false;
};

}  // namespace ll
