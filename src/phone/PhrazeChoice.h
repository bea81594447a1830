#pragma once
#include <functional>
#include <string>
#include <vector>

#include "foundation/CharacterTypes.h"

namespace ll {

struct Debaff;

enum class PhrasePhase { Debuff = 0, Debuff2 = 1, Usual = 2 };

// What the health and mood sub-tabs say next: why the stat falls (the first active debuff of
// the stat), that it falls faster, then an ordinary remark, and round again.
class PhrazeChoice {
public:
    struct Remark {
        std::string key;
        bool warning = false;  // drawn in red
        // The debuff the remark tells the reason of: its text names what would end it.
        const Debaff* reason = nullptr;
    };

    std::string healthDropFasterKey;
    std::string moodDropFasterKey;

    Stat stat = Stat::Health;
    PhrasePhase phase = PhrasePhase::Debuff;

    void Open(Stat opened) {
        stat = opened;
        phase = PhrasePhase::Debuff;
    }
    // The next remark, given the active debuffs and a source of usual remarks for the stat.
    Remark Next(const std::vector<const Debaff*>& active, const std::function<std::string(Stat)>& usual);
};

}  // namespace ll
