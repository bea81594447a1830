#pragma once

namespace ll {

// Whether a step of the guided tutorial is showing. While one is, health and mood stand
// still, other notices wait, and the food debuff is left as it was: the tutorial teaches
// food at its own pace.
struct TutorialState {
    static bool IsActive() { return active_; }
    static void SetActive(bool active) { active_ = active; }

private:
    static inline bool active_ = false;
};

}  // namespace ll
