#pragma once
#include <string>
#include <vector>

namespace ll {

// One outcome kind of the slot machine: how many reels show the matching symbol, whether
// that symbol is the seven, and how often the kind comes up against the others.
struct SlotResult {
    std::string key;
    int slotResultType = 0;
    bool is7 = false;
    float chance = 0.0F;
    // After a draw: the symbol each reel stops on, reel 1 at position 0.
    std::vector<int> v;

    void CopyBy(const SlotResult& other) {
        key = other.key;
        slotResultType = other.slotResultType;
        is7 = other.is7;
        chance = other.chance;
        v = other.v;
    }
};

}  // namespace ll
