/*
 * Computes a goal's reward: a fixed sum, or a truncated share of the salaries with a floor, so 0.5
 * of 150 pays 100, not 75.
 */
#include "rewards/Goal.h"

#include <algorithm>

#include "catalogue/ItemsController.h"

namespace ll {

namespace {
constexpr int64_t MinimumSalaryReward = 100;
}  // namespace

int64_t Goal::Reward() const {
    if (partOfSalary == 0.0F) return constantReward;
    const auto share = static_cast<int64_t>(static_cast<float>(ItemsController::SumSalary()) * partOfSalary);
    return std::max(share, MinimumSalaryReward);
}

}  // namespace ll
