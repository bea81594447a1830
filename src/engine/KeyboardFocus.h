#pragma once
#include <vector>

#include "engine/Geometry.h"

namespace ll {

class Object;

// The keyboard's way around the screen, for a player without a pointer. The controls a finger
// could reach now (shown, interactable, not covered; in a list, also those scrolled out of its
// view) are taken in reading order, rows top to bottom and each row left to right. Tab and the
// arrows move the focus along them, Enter or Space taps the focused one, and the back key taps
// the topmost close or back button. A ring shows the focus once the keyboard moved it, and goes
// when the pointer is used.
class KeyboardFocus {
public:
    static Object* Focused();
    // Moves the focus `steps` controls on (negative: back), wrapping around; from nothing, Tab
    // starts at the first control and a step back at the last. A control in a list is scrolled
    // into view. A text field given the focus starts taking the keyboard, as a tap on it would.
    static void Move(int steps);
    // Gives the focus to a control (the tutorial's highlighted one), showing the ring.
    static void Focus(Object* object);
    // Taps the focused control; false when nothing focused is in reach.
    static bool Activate();
    // Taps the topmost close or back button in reach; false when there is none.
    static bool Back();
    // The pointer took over: the ring goes until the keyboard moves the focus again.
    static void HideRing();
    static bool RingShown();

    // The controls in reach, in reading order.
    static void Reachable(std::vector<Object*>& out);
    // Whether a finger could tap the object now, scrolling its list first if need be.
    static bool InReach(Object& object);
};

}  // namespace ll
