#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "platform/Geometry.h"

namespace ll {

// A phone shows its keyboard only for an editable element of the page that has the focus; the
// canvas is none. While the game edits a text field, an invisible input of the page lies over the
// field and holds the focus. The input is the keyboard's: what it holds, and where its caret is,
// the player made there (letters, a word composed or corrected anywhere in the text, backspace),
// and the game takes it over whole (BrowserKeyboard.js).
class BrowserKeyboard {
public:
    // The input's text and its caret (in characters), as the player left them.
    struct Typed {
        std::string text;
        size_t caret = 0;
    };

    // Puts the page's input over a rectangle of the canvas (canvas units, the canvas being
    // canvasSize big) holding the field's text and caret (in characters), and focuses it: the
    // phone's keyboard opens.
    static void Open(Rect area, Vec2 canvasSize, const std::string& text, size_t caret, int characterLimit);
    // Focuses the open input afresh, its text and caret as they are: a phone that hid its keyboard
    // without taking the focus away shows it again.
    static void Reopen();
    // Puts the field's text and caret into the open input, where the game changed them itself.
    static void Show(const std::string& text, size_t caret);
    // Blurs the page's input: the phone's keyboard closes.
    static void Close();

    // What the input held after the player's last change to it, once.
    static std::optional<Typed> TakeTyped();
    // Whether the player ended the edit on the phone's keyboard since last asked: Enter, or the
    // keyboard put away (the input lost the focus, or the screen grew back without the keyboard).
    static bool TakeDone();
};

}  // namespace ll
