/*
 * Loads the goals, restores their stored states and moves each one from hidden through shown and
 * met to paid. Changes of money or belongings ask for a check, which runs a frame later over all
 * goals and then refreshes the badge. Collecting a met goal pays it and lists its followers, which
 * are checked on the spot. OnEnabled has to restore the states before Start builds the list, and
 * no check runs until Start has finished.
 */
#include "rewards/GoalController.h"

#include <map>
#include <set>

#include "catalogue/CatalogueLoader.h"
#include "catalogue/ItemsController.h"
#include "core/Player.h"
#include "engine/data/DesignerData.h"
#include "foundation/SaveManager.h"
#include "foundation/Sounds.h"

namespace ll {

namespace {
constexpr float CollectVolume = 0.4F;

// An absent sum reads as 0, which means that game does not count for the goal. With both at 0 a
// goal that needs winnings could never be met, so that is refused.
void ReadWinValues(const DataRecord& record, Goal& goal) {
    goal.needWinValue = record.Bool("needWinValue", false);
    goal.winValueRoulette = record.Has("winValueRoulette") ? record.Long("winValueRoulette") : 0;
    goal.winValueSlot = record.Has("winValueSlot") ? record.Long("winValueSlot") : 0;
    if (goal.winValueRoulette < 0) record.Fail("winValueRoulette", "must not be negative");
    if (goal.winValueSlot < 0) record.Fail("winValueSlot", "must not be negative");
    if (goal.needWinValue && goal.winValueRoulette == 0 && goal.winValueSlot == 0) {
        record.Fail("needWinValue", "needs a winValueRoulette or winValueSlot above 0");
    }
}
}  // namespace

std::deque<Goal> GoalController::Load(const Catalogue& catalogue) {
    const DataRecord file = DataRecord::LoadFile("data/goals.json");
    const std::vector<DataRecord> records = file.Objects("goals");
    std::deque<Goal> goals;
    std::map<std::string, Goal*> byName;
    for (const DataRecord& record : records) {
        // The name map and NextGoals keep pointers to the goals. Adding at the end of a deque
        // leaves earlier elements where they are; a vector could move them and break those
        // pointers.
        Goal& goal = goals.emplace_back();
        goal.nameKey = record.String("nameKey");
        if (!byName.emplace(goal.nameKey, &goal).second) record.Fail("nameKey", "'" + goal.nameKey + "' is used twice");
        goal.sprite = record.String("sprite", "");
        goal.constantReward = record.Int("constantReward", 0);
        goal.partOfSalary = record.Float("partOfSalary", 0.0F);
        if (goal.constantReward < 0) record.Fail("constantReward", "must not be negative");
        if (goal.partOfSalary < 0.0F) record.Fail("partOfSalary", "must not be negative");
        goal.isActiveAtStart = record.Bool("isActiveAtStart", false);
        if (record.Has("requirement"))
            goal.requirement = CatalogueLoader::ReadRequirement(record.Object("requirement"), catalogue);
        ReadWinValues(record, goal);
        if (!goal.requirement.hasRequirement && !goal.needWinValue) {
            record.Fail("requirement", "a goal needs a requirement or winnings to reach");
        }
    }
    // Links are made in a second pass, because a goal may name one that comes later in the file.
    // Each record made exactly one goal, so index i means the same goal in both lists.
    for (size_t i = 0; i < records.size(); ++i) {
        if (!records[i].Has("next")) continue;
        for (const std::string& name : records[i].Strings("next")) {
            const auto found = byName.find(name);
            if (found == byName.end()) records[i].Fail("next", "names no goal '" + name + "'");
            goals[i].NextGoals.push_back(found->second);
        }
    }
    return goals;
}

Goal* GoalController::Find(const std::string& nameKey) {
    for (Goal& goal : goals_) {
        if (goal.nameKey == nameKey) return &goal;
    }
    return nullptr;
}

// Read while the scene is built, so that a scene built only to check its data reads the goals too.
GoalController::GoalController() : goals_(Load(ItemsController::Instance().Records())) {}

void GoalController::OnEnabled() {
    for (Goal& goal : goals_) goal.goalState = static_cast<GoalState>(SaveManager::LoadGoalState(goal.nameKey));
    for (Event<>* changed : {&ItemsController::ClothChanged, &ItemsController::CarChanged, &ItemsController::HomeChanged,
                             &ItemsController::FoodChanged, &ItemsController::FamilyChanged, &ItemsController::WorkChanged,
                             &ItemsController::StudyChanged, &Player::MoneyChanged}) {
        // Winnings are paid as money, so a money change is when the roulette and slot totals can have grown.
        Listen(*changed, [this] { CheckAllGoal(); });
    }
}

void GoalController::Start() {
    // Goals met but not collected in an earlier session are listed again below, as AddGoal turns
    // away only paid, already listed or still hidden ones.
    for (Goal& goal : goals_) goal.listed = false;
    for (Goal& goal : goals_) AddGoal(goal, false);
    isInitiated_ = true;
    CheckAllGoal();
}

void GoalController::CheckAllGoal() {
    // A request made while a check is waiting is dropped, since that check will read the newer
    // state anyway.
    if (!isInitiated_ || IsSequenceRunning(checkSequence_)) return;
    checkSequence_ = StartSequence(CheckAllNextFrame());
}

Sequence GoalController::CheckAllNextFrame() {
    co_await NextFrame();
    CheckAllNow();
}

void GoalController::CheckAllNow() {
    for (Goal& goal : goals_) CheckGoal(goal);
    bool any = false;
    // Looked at only after every goal is checked: paying a later goal can reveal and complete one
    // earlier in the list.
    for (const Goal& goal : goals_) any = any || goal.goalState == GoalState::Complited;
    hasCompleted_ = any;
    BadgeChanged.Raise(any);
}

void GoalController::AddGoal(Goal& goal, bool check) {
    if (goal.goalState == GoalState::Rewarded || goal.listed) return;
    // A hidden goal gets past this line only if it is active at start, so callers that reveal any
    // other goal must set it to Visible first.
    if (goal.goalState == GoalState::Invisible && !goal.isActiveAtStart) return;
    if (goal.goalState == GoalState::Invisible) goal.goalState = GoalState::Visible;
    goal.listed = true;
    GoalShown.Raise(goal);
    if (check) CheckGoal(goal);
}

// A requirement takes precedence, and winnings count only without one. Reaching either sum is
// enough, and a sum of 0 is skipped: with roulette 0 and slot 500, only a slot total of 500 or
// more meets the goal.
bool GoalController::IsMet(const Goal& goal) const {
    if (!goal.requirement.hasRequirement) {
        const bool roulette = goal.winValueRoulette > 0 && SaveManager::LoadRouletteSum() >= goal.winValueRoulette;
        const bool slot = goal.winValueSlot > 0 && SaveManager::LoadSlotSum() >= goal.winValueSlot;
        return goal.needWinValue && (roulette || slot);
    }
    return ItemsController::CheckRequirement(goal.requirement, false, true);
}

void GoalController::CheckGoal(Goal& goal) {
    if (goal.goalState == GoalState::Rewarded) return;
    // A goal already met skips the test, which is how it stays met after its requirement stops
    // holding.
    if (goal.goalState != GoalState::Complited) {
        if (!IsMet(goal)) {
            // A family the character has moved past can no longer be owned exactly: the goal counts as reached.
            const bool passedFamily =
                goal.requirement.neededFamily != nullptr && ItemsController::CheckRequirement(goal.requirement, true, true);
            // A shown goal is paid at once here, without waiting for Collect; a hidden one is only
            // marked Rewarded and pays nothing.
            if (passedFamily && goal.goalState == GoalState::Visible) {
                goal.goalState = GoalState::Complited;
                Pay(goal);
                return;
            }
            if (passedFamily) goal.goalState = GoalState::Rewarded;
            Store(goal);
            return;
        }
        // A goal met while still hidden is made visible and listed, so that it can be collected.
        if (goal.goalState == GoalState::Invisible) {
            goal.goalState = GoalState::Visible;
            AddGoal(goal, false);
        }
        goal.goalState = GoalState::Complited;
    }
    // Raised on every check while the goal waits to be collected, so receivers must cope with
    // repeats.
    if (goal.listed) GoalCompleted.Raise(goal);
    Store(goal);
}

bool GoalController::Collect(Goal& goal) {
    if (goal.goalState != GoalState::Complited) return false;
    Pay(goal);
    return true;
}

void GoalController::Pay(Goal& goal) {
    // The state is set and stored before the event and the money go out, so a Collect called in
    // response finds the goal Rewarded and cannot pay it twice.
    const int64_t reward = goal.Reward();
    goal.goalState = GoalState::Rewarded;
    goal.listed = false;
    Store(goal);
    GoalRewarded.Raise(goal);
    Sounds::GoodSound(CollectVolume);
    Player::AddMoney(reward);
    for (Goal* next : goal.NextGoals) {
        if (next->goalState == GoalState::Invisible) next->goalState = GoalState::Visible;
        // The check can pay a follower straight away if its family is already passed, which runs
        // Pay again for that goal and its own followers.
        AddGoal(*next, true);
    }
    // The badge still counts the goal just paid until this check runs.
    CheckAllGoal();
}

void GoalController::Store(const Goal& goal) { SaveManager::SaveGoalState(goal.nameKey, static_cast<int>(goal.goalState)); }

}  // namespace ll
