#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>

#include "app/simulation/LifeOutcome.h"

namespace ll {

class Strategy;

// Plays whole lives of the real game scene on a clock that moves only with the frames, at full
// speed: each frame is ten game days, and the strategy looks once a game month. Each life has an
// in-memory store of its own, unless a data folder is given: then the lives stay there, each in its
// own save slot, committed once a game month, so that a designer can open them in the game.
class LifeSimulation {
public:
    // A life goes on at most this far past the maximum age before it counts as stuck.
    static constexpr int StuckYears = 2;

    explicit LifeSimulation(std::optional<std::filesystem::path> dataDir = std::nullopt);

    // Plays one life from a new game to its end; the same strategy and seed play the same life.
    LifeOutcome Play(Strategy& strategy, uint64_t seed);

private:
    void InstallStore();

    std::optional<std::filesystem::path> dataDir_;
    bool storeInstalled_ = false;
};

}  // namespace ll
