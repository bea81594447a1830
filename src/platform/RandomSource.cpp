#include "platform/RandomSource.h"

namespace ll {

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

void Random::Seed(uint64_t seed) { Engine().seed(seed); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(Engine());
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // Drawn over the closed range: the top value can come up too.
    const auto step = std::uniform_int_distribution<uint32_t>(0, 1u << 24)(Engine());
    return min + (max - min) * (static_cast<float>(step) / static_cast<float>(1u << 24));
}

}  // namespace ll
