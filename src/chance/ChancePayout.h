#pragma once
#include <cstdint>

namespace ll {

// A win after the raises every game of chance gives: a bonus spin earned with an ad (used up
// even by a losing spin) and the premium study. Each raise truncates toward zero.
struct RaisedPayout {
    int64_t payout = 0;
    bool bonusUsed = false;
};
RaisedPayout RaisePayout(int64_t payout, int bonusLeft, float bonusK);

}  // namespace ll
