#pragma once
#include <cstdint>

#include "catalogue/Standing.h"

namespace ll {

struct Item;
struct Quick;
struct Requirement;
struct Study;
struct Work;

// Whether a possession, job, course or quick boost can be got or used now, and when not, the one
// thing that stands in the way, named so the player can act on it. The card, the detail panel and
// the simulator's players all ask this, so what the game greys and what it says always agree.
struct Availability {
    enum class Why {
        None,        // it can be got or used now
        Current,     // it is what the character has
        Behind,      // something better of its kind is held, or it is finished
        Job,         // `work` (or a better job) must be held
        JobMonths,   // `amount` more months in `work`
        Possession,  // `item` (or a better one of its kind) must be current
        Course,      // `study` must be finished
        Health,      // health must reach `amount`
        Mood,        // mood must reach `amount`
        Money,       // `amount` more money is needed
        Cooldown,    // ready again in `amount` days
        Ads,         // `amount` more rewarded ads earn it
        Slots,       // both course slots are taken
    };

    Why why = Why::None;
    const Work* work = nullptr;
    const Item* item = nullptr;
    const Study* study = nullptr;
    int64_t amount = 0;

    bool Usable() const { return why == Why::None; }
    // Greyed for a reason the player can change, as opposed to current or left behind.
    bool Blocked() const { return why != Why::None && why != Why::Current && why != Why::Behind; }

    // For the scene's life now.
    static Availability Of(const Item& item) { return Of(item, Standing::Now()); }
    static Availability Of(const Work& work) { return Of(work, Standing::Now()); }
    static Availability Of(const Study& study) { return Of(study, Standing::Now()); }
    static Availability Of(const Quick& quick) { return Of(quick, Standing::Now()); }
    static Availability Of(const Requirement& requirement) { return Of(requirement, Standing::Now()); }

    // For any life's standing.
    static Availability Of(const Item& item, const Standing& life);
    static Availability Of(const Work& work, const Standing& life);
    static Availability Of(const Study& study, const Standing& life);
    static Availability Of(const Quick& quick, const Standing& life);
    // The first prerequisite the character lacks, in the order the detail panel lists them.
    static Availability Of(const Requirement& requirement, const Standing& life);
};

}  // namespace ll
