#pragma once
#include "engine/Singleton.h"

namespace ll {

// The guided tutorial. While one of its steps is active, health and mood stand still.
class TutorController : public Singleton<TutorController> {
public:
    static constexpr const char* TypeName = "TutorController";

    // A tutorial step is showing.
    static bool IsActive() { return active_; }
    static void SetActive(bool active) { active_ = active; }

private:
    static inline bool active_ = false;
};

}  // namespace ll
