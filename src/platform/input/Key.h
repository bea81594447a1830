#pragma once

namespace ll {

// The editing keys a text field answers.
enum class Key { Backspace, Delete, Left, Right, Home, End, Enter };

}  // namespace ll
