#pragma once
#include "engine/Singleton.h"
#include "foundation/TutorialState.h"

namespace ll {

// The guided tutorial. While one of its steps is active, health and mood stand still.
class TutorController : public Singleton<TutorController> {
public:
    static constexpr const char* TypeName = "TutorController";

    // A tutorial step is showing.
    static bool IsActive() { return TutorialState::IsActive(); }
    static void SetActive(bool active) { TutorialState::SetActive(active); }
};

}  // namespace ll
