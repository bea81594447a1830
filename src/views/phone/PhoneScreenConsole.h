#pragma once

namespace ll {

// The phone screen's entries of the console: open a chat, answer from it, go back.
void RegisterPhoneScreenConsole();

}  // namespace ll
