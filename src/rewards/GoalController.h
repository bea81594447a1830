#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Singleton.h"
#include "rewards/Goal.h"

namespace ll {

class Catalogue;

// The goals of the current life: which are shown, which are met, and collecting them. A met goal stays met
// even when its requirement stops holding; collecting it reveals the goals that follow it.
class GoalController : public Singleton<GoalController> {
public:
    static constexpr const char* TypeName = "GoalController";

    GoalController();

    // A goal joined the panel's list.
    static inline Event<Goal&> GoalShown;
    // A listed goal was met and can be collected.
    static inline Event<Goal&> GoalCompleted;
    // A goal was paid; it leaves the list.
    static inline Event<Goal&> GoalRewarded;
    // Whether something is ready to collect.
    static inline Event<bool> BadgeChanged;

    // Reads and checks data/goals.json against the catalogue; a fault raises DataError.
    static std::deque<Goal> Load(const Catalogue& catalogue);

    std::deque<Goal>& Goals() { return goals_; }
    Goal* Find(const std::string& nameKey);
    bool IsInitiated() const { return isInitiated_; }
    bool HasCompleted() const { return hasCompleted_; }

    // Re-evaluates every goal one frame later; several requests in a frame make one check.
    void CheckAllGoal();
    // Pays a met goal, reveals and checks its next goals. False when the goal is not met.
    bool Collect(Goal& goal);

protected:
    void OnEnabled() override;
    void Start() override;

private:
    Sequence CheckAllNextFrame();
    void CheckAllNow();
    void AddGoal(Goal& goal, bool check);
    void CheckGoal(Goal& goal);
    bool IsMet(const Goal& goal) const;
    void Pay(Goal& goal);
    static void Store(const Goal& goal);

    std::deque<Goal> goals_;
    bool isInitiated_ = false;
    bool hasCompleted_ = false;
    int checkSequence_ = -1;
};

}  // namespace ll
