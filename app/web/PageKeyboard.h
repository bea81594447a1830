#pragma once
#include <cstddef>
#include <string>

namespace ll {

class InputField;
class SdlWindow;

// Keeps the page's keyboard input (BrowserKeyboard) in step with the game's text fields: it opens
// over a field when an edit starts, takes the player's typing into the field, shows the field's own
// changes, and closes when the edit ends, wherever the edit began or ended.
class PageKeyboard {
public:
    explicit PageKeyboard(const SdlWindow& window) : window_(window) {}

    // Before the frame's window events: what the player made on the phone's keyboard reaches the
    // field being edited, and a keyboard put away ends the edit.
    void TakeTyping();
    // After the frame's step: follows the edit the frame started, changed or ended.
    void Follow();
    // A tap ended at a point of the page's window (in its units). On one of the game's fields the
    // input opens at once, inside the tap's own handler, which is the only place a phone opens its
    // keyboard from; the game's own tap focuses the field in the next frame. On the field being
    // edited, the keyboard comes back if the player put it away.
    void TapEnded(int x, int y);

private:
    void Open(const InputField& field);

    const SdlWindow& window_;
    const InputField* editing_ = nullptr;  // the field the input was last opened for by the game's edit
    bool open_ = false;
    // What the input holds, as far as the game knows: what it showed there or was sent from there.
    std::string shownText_;
    size_t shownCaret_ = 0;
};

}  // namespace ll
