#pragma once
#include <functional>
#include <vector>

#include "app/simulation/LifeOutcome.h"

namespace ll {

// Plays independent lives in worker processes, each with a whole game of its own, and hands their
// outcomes back in the order of the lives, so that the figures do not depend on how many workers
// played them or which finished first. Workers take the next life as they become free, because lives
// differ in length by more than ten times.
class LifeWorkers {
public:
    // Plays life `index` (0 up to the count) in whichever process calls it.
    using PlayLife = std::function<LifeOutcome(int index)>;
    // Told after each life is back, with the number back so far.
    using LifeDone = std::function<void(int done)>;

    // With one worker the lives play in this process. A life that throws stops the whole run with its
    // error; a worker that dies stops it with the signal or exit code that ended it.
    static std::vector<LifeOutcome> Play(int count, int workers, const PlayLife& play, const LifeDone& done);
};

}  // namespace ll
