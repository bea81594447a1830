#pragma once

namespace ll {

// Whether a step of the guided tutorial is showing. While one is, health and mood stand
// still and other notices wait. The food debuff waits until the tutorial has taught food.
struct TutorialState {
    static bool IsActive() { return active_; }
    static void SetActive(bool active) { active_ = active; }
    static bool CanDebuffFood() { return canDebuffFood_; }
    static void SetCanDebuffFood(bool can) { canDebuffFood_ = can; }

private:
    static inline bool active_ = false;
    static inline bool canDebuffFood_ = true;
};

}  // namespace ll
