#pragma once

namespace ll {

// The keys the game answers: a text field's editing keys, and the keyboard's way around the
// screen (Tab and Shift+Tab, the arrows, Enter and Space). Escape is the back key, apart.
enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Tab, BackTab, Up, Down, Space };

}  // namespace ll
