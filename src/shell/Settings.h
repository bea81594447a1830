#pragma once
#include "engine/Singleton.h"

namespace ll {

// The settings window and the sound player.
class Settings : public Singleton<Settings> {
public:
    static constexpr const char* TypeName = "Settings";

    // A testing switch that doubles the clock's speed; never stored.
    static inline bool IsCheat = false;
};

}  // namespace ll
