#pragma once
#include "foundation/DeathType.h"

namespace ll {

// What a finished life's summary is written from: the jobs held at the end, how the
// life ended, and which kinds of phone events it went through. The menu's save card
// carries the same values.
struct DeathData {
    int CurrentWorkIndex = -1;
    int CurrentWorkAdditionalIndex = -1;
    ll::DeathType DeathType = ll::DeathType::NotDead;
    int DeathSubType = 0;
    bool DeathEventGirl = false;
    bool DeathEventCareerist = false;
    bool DeathEventAzart = false;
    bool DeathEventIdiot = false;
    bool DeathEventDoctor = false;
    bool DeathEventNoDoctor = false;
    bool DeathEventLegal = false;
    bool DeathEventIllegal = false;

    // The values stored for a slot (-1: the current one).
    static DeathData Load(int saveIndex);
};

}  // namespace ll
