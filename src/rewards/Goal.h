#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/Requirement.h"

namespace ll {

// Stored as integers under "Goal state " + name key: the numbers are part of the save format.
enum class GoalState { Invisible = 0, Visible = 1, Complited = 2, Rewarded = 3 };

// One target of the goals panel: own an item, reach a job, finish a course, win a sum at a game of chance.
struct Goal {
    std::string nameKey;  // title key, and the name of its stored state
    std::string sprite;
    int constantReward = 0;
    float partOfSalary = 0.0F;  // when above 0 the reward is this share of the current salaries
    bool isActiveAtStart = false;
    Requirement requirement;
    bool needWinValue = false;
    int64_t winValueRoulette = 0;
    int64_t winValueSlot = 0;
    std::vector<Goal*> NextGoals;  // revealed when this one is collected

    GoalState goalState = GoalState::Invisible;
    bool listed = false;  // shown on the panel in this scene

    // Never below 100 when it follows the salaries, so a goal met without a job still pays.
    int64_t Reward() const;
};

}  // namespace ll
