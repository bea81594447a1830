#pragma once
#include <cstdint>
#include <random>

namespace ll {

// The one uniform random source of the game, seedable so that a run repeats.
class Random {
public:
    static void Seed(uint64_t seed);
    // A whole number from min (included) to max (excluded); min when the range is empty.
    static int Range(int min, int max);
    // A float from min to max, both included.
    static float Range(float min, float max);

private:
    static std::mt19937_64& Engine();
};

}  // namespace ll
