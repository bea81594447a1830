#include "chance/ChancePayout.h"

#include <cmath>

#include "monetisation/PurchaseManager.h"

namespace ll {
namespace {

// The raises are whole percents; counted in them, 100 x 1.15 is 115 and not a hair below.
int64_t Raised(int64_t payout, float k) { return payout * std::lround(k * 100.0F) / 100; }

}  // namespace

RaisedPayout RaisePayout(int64_t payout, int bonusLeft, float bonusK) {
    RaisedPayout raised{payout, bonusLeft >= 1};
    if (raised.bonusUsed) raised.payout = Raised(raised.payout, bonusK);
    // Every premium offer counts as owned, so the premium study raise always applies.
    raised.payout = Raised(raised.payout, PurchaseManager::StudyK);
    return raised;
}

}  // namespace ll
