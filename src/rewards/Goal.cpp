/*
 * Works out a goal's payment: with a share of 0.25, salaries of 1000 give 250, while salaries of
 * 300 give 75, raised to 100.
 */
#include "rewards/Goal.h"

#include <algorithm>

#include "catalogue/ItemsController.h"
#include "platform/Saturating.h"

namespace ll {

namespace {
constexpr int64_t MinimumSalaryReward = 100;
}  // namespace

int64_t Goal::Reward() const {
    if (partOfSalary == 0.0F) return constantReward;
    const auto share =
        SaturatingCast<int64_t>(static_cast<double>(ItemsController::SumSalary()) * static_cast<double>(partOfSalary));
    return std::max(share, MinimumSalaryReward);
}

}  // namespace ll
