#include "platform/web/BrowserStore.h"

#include <emscripten.h>

// The JavaScript in EM_JS and EM_ASM is not C++: the formatter would split its operators ("= ==").
// clang-format off
namespace ll::BrowserStore {
namespace {
EM_JS(void, KeepDataFolder, (), { Module.keepDataFolder(); });
EM_JS(void, StopWith, (const char* message), { Module.stopWith(UTF8ToString(message)); });
}  // namespace

void AfterFrame() { KeepDataFolder(); }

void ShowFailure(const char* message) { StopWith(message); }

}  // namespace ll::BrowserStore
