#pragma once
#include <string>

#include "platform/Geometry.h"

namespace ll {

// A phone shows its keyboard only for an editable element of the page that has the focus; the
// canvas is none. While the game edits a text field, an invisible input of the page lies over the
// field and holds the focus: what the player types there (letters, a word composed in any
// language, backspace, Enter) reaches the game as the desktop's keyboard does.
class BrowserKeyboard {
public:
    // Puts the page's input over a rectangle of the canvas (canvas units, the canvas being
    // canvasSize big) holding the field's text, and focuses it: the phone's keyboard opens.
    static void Open(Rect area, Vec2 canvasSize, const std::string& text, int characterLimit);
    // Blurs the page's input: the phone's keyboard closes.
    static void Close();
};

}  // namespace ll
