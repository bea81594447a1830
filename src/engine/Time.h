#pragma once
#include <cstdint>

namespace ll {

// Frame time as the game reads it. Scaled seconds stop with the time scale; real seconds never do.
struct Time {
    static inline float deltaTime = 0.0F;
    static inline float unscaledDeltaTime = 0.0F;
    static inline float timeScale = 1.0F;
    static inline double time = 0.0;
    static inline double realtimeSinceStartup = 0.0;
    static inline int64_t frameCount = 0;
};

}  // namespace ll
