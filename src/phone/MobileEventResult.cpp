/*
 * Works out the whole amount of money an event names or moves, from a share of the salaries or a
 * fixed sum.
 */
#include "phone/MobileEventResult.h"

#include <algorithm>

#include "platform/Saturating.h"

namespace ll {

int64_t SalaryShare(int64_t sumSalary, float partOfSalary) {
    constexpr int64_t kLeast = 100;
    const auto share = SaturatingCast<int64_t>(static_cast<double>(sumSalary) * static_cast<double>(partOfSalary));
    // A nonzero share counts for at least 100 either way: 0.05 of 1000 is 50, raised to 100, and
    // -0.05 gives -100.
    if (partOfSalary > 0.0F) return std::max(share, kLeast);
    if (partOfSalary < 0.0F) return std::min(share, -kLeast);
    return 0;
}

int64_t MobileEventResult::Amount(int64_t sumSalary) const {
    return needPartOfSalary ? SalaryShare(sumSalary, partOfSalary) : SaturatingCast<int64_t>(changeMoney);
}

}  // namespace ll
