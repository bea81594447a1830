#pragma once
#include <cstdint>

#include "engine/Event.h"
#include "engine/Singleton.h"
#include "foundation/LifeHistory.h"

namespace ll {

struct Work;

// Keeps the story of the life being played: at the end of every game month the money, health,
// mood and the main job's section go into the slot's history, with what the month brought (a new
// job, a home or a car, a revival, a big win at the games of chance). It listens to the month and
// samples once the frame is over, so the settlement, in whatever order its parts listen, is done.
// The end of a life, won or lost, adds its closing month at once.
class LifeHistoryRecorder : public Singleton<LifeHistoryRecorder> {
public:
    static constexpr const char* TypeName = "LifeHistoryRecorder";
    // A game of chance's payout of at least this many stakes is a big win.
    static constexpr int BigWinStakes = 4;

    // Raised after a month was added.
    static inline Event<> Sampled;

    const LifeHistory& History() const { return history_; }
    // The slot's history as it was stored, read as far as it is sound (a fault is logged).
    static LifeHistory LoadSlot(int saveIndex);
    // Adds the current month now, with the marks gathered since the last one.
    void SampleNow();

protected:
    void OnEnabled() override;

private:
    void Mark(LifeMark mark);
    void NoteJob();
    void CloseLife();

    LifeHistory history_;
    uint8_t pendingMarks_ = 0;
    bool monthEnded_ = false;
    bool closed_ = false;
    bool fullLogged_ = false;
    const Work* mainJob_ = nullptr;
};

}  // namespace ll
