#pragma once
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace ll {

// Where a step's tap hole and highlight go: over an object on screen (found by its driver path), or at
// anchors and offsets of the screen when no object fits.
struct TurorRT {
    std::string CopyThis;
    Vec2 anchorMin{0.5F, 0.5F};
    Vec2 anchorMax{0.5F, 0.5F};
    Vec2 pivot{0.5F, 0.5F};
    Vec2 offsetMin{};
    Vec2 offsetMax{};
};

// One step of the guided first life.
struct Tutor {
    std::string name;
    std::string tutorSaveKey;
    std::vector<std::string> phrazeKeys;
    // Text keys whose texts fill the phrases' "{0}", "{1}", ...: the names of the records a step
    // points at, so the tutorial calls a card what the card itself says.
    std::vector<std::string> phrazeArgs;
    float timeWait = 0.0F;
    bool isSlot = false;
    // Of the chain that teaches the health and mood boosts, shown once they are of use.
    bool isBoost = false;
    bool needWait = false;
    Tutor* NextTutor = nullptr;
    Tutor* NextBigTutor = nullptr;
    // Marked completed when this step ends. Several, so that a step which needs the panel opened by the
    // one before completes both, and a game left in between resumes where the panel opens.
    std::vector<Tutor*> tutorsToComplete;
    bool isFinal = false;
    // Run when the player taps to go on: "tap" forwards the tap to the control under the hole, and
    // "tapThenClose" closes the panel of that control afterwards.
    std::string action;
    bool needSkip = false;
    bool needWaitSubShowed = false;
    bool needWaitSubHided = false;
    bool needWaitBigShowed = false;
    bool needTransparent = false;
    bool needPart = false;
    TurorRT fullTurorRT;
    TurorRT partTurorRT;

    bool IsCompleted = false;
};

}  // namespace ll
