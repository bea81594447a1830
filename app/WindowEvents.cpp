/*
 * Sends each window event to a single receiver: pointer, wheel, back, text and key events go to
 * Input, focus and visibility changes to the Engine.
 */
#include "app/WindowEvents.h"

#include "engine/Engine.h"
#include "engine/Input.h"

namespace ll {

bool DeliverWindowEvent(const WindowEvent& event, bool& hidden) {
    Engine& engine = Engine::Get();
    using Type = WindowEvent::Type;
    switch (event.type) {
        case Type::Close: return false;
        case Type::PointerDown: Input::PointerDown(event.point); break;
        case Type::PointerMove: Input::PointerMove(event.point); break;
        case Type::PointerUp: Input::PointerUp(event.point); break;
        case Type::Wheel: Input::Wheel(event.point, event.wheel); break;
        case Type::Back: Input::Back(); break;
        case Type::Text: Input::TextTyped(event.text); break;
        case Type::KeyPress: Input::KeyPressed(event.key); break;
        case Type::FocusGained: engine.Focus(true); break;
        case Type::FocusLost: engine.Focus(false); break;
        case Type::Hidden:
        case Type::Shown: {
            const bool nowHidden = event.type == Type::Hidden;
            // The engine is told of changes only, so a second Hidden in a row does nothing. The
            // caller keeps the flag between calls, since nothing is stored here.
            if (nowHidden != hidden) {
                hidden = nowHidden;
                engine.Pause(hidden);
            }
            break;
        }
    }
    return true;
}

}  // namespace ll
