#include "platform/web/BrowserStore.h"

#include <emscripten.h>

namespace ll::BrowserStore {

void AfterFrame() { EM_ASM(Module.keepDataFolder();); }

void ShowFailure(const char* message) { EM_ASM(Module.stopWith(UTF8ToString($0));, message); }

}  // namespace ll::BrowserStore
