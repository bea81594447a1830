#pragma once
#include <string>

#include "engine/Event.h"
#include "engine/Geometry.h"
#include "platform/input/Key.h"

namespace ll {

class Object;

// Pointer, wheel, keys and text from the window, routed into the scene the way a
// touch screen does: a press and release on the same object is a tap; a press that
// moves further than DragDistance becomes a drag of the scroll view under it (and
// no tap); a press on an interactable slider sets its value as the finger moves.
// Points are canvas units.
class Input {
public:
    static constexpr float DragDistance = 24.0F;

    static void PointerDown(Vec2 point);
    static void PointerMove(Vec2 point);
    static void PointerUp(Vec2 point);
    // Wheel notches at a point, positive away from the player.
    static void Wheel(Vec2 point, float notches);
    // Escape on the desktop, the back key on a phone: ends an edit, else taps the topmost close or
    // back button in reach (see KeyboardFocus), else raises BackPressed for the screen to decide.
    static void Back();
    // Typed text and editing keys go to the focused input field; the other keys move the
    // keyboard's focus and tap the focused control (see KeyboardFocus).
    static void TextTyped(const std::string& utf8);
    static void KeyPressed(Key key);

    static bool PointerHeld();
    // The interactable object under a held finger that has not become a drag: drawn
    // pressed (a little darker) until the finger lifts or moves away.
    static const Object* Pressed();
    // Forgets a press in progress (scene changes, tests).
    static void Reset();

    // Raised by Back() when no close or back button is in reach; the screens decide what going back means.
    static inline Event<> BackPressed;
};

}  // namespace ll
