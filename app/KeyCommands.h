#pragma once

namespace ll {

// Adds the keyboard to the headless driver:
//   key NAME   presses a key: Tab, Shift+Tab, Enter, Space, Escape, Up, Down, Left, Right, Backspace,
//              Delete, Home or End, as the window's keyboard does
//   focus      prints the path of the control the keyboard's focus is on ("none" without one)
//   editing    prints the path of the text field being edited and its caret, in characters from
//              the start ("none" without one)
//   tab-to PATH     presses Tab until the focus is on the control at PATH and prints how many
//                   presses it took; fails when a whole round of the controls does not reach it
//   type-text TEXT  types TEXT into the text field that has the keyboard, as the keys would
void AddKeyCommands();

}  // namespace ll
