// Names and texts from outside: whatever the bytes, the repaired text is UTF-8, repairing it again changes
// nothing, and a player's name made of it holds at most its limit.
#include <cstdint>
#include <string>

#include "foundation/SaveManager.h"
#include "platform/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ll;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string repaired = Utf8::Repaired(bytes);
    if (!Utf8::IsValid(repaired) || Utf8::Repaired(repaired) != repaired) __builtin_trap();
    if (Utf8::IsValid(bytes) && repaired != bytes) __builtin_trap();
    const std::string name = SaveManager::FitPlayerName(bytes);
    if (!Utf8::IsValid(name) || Utf8::CodePoints(name) > static_cast<size_t>(SaveManager::PlayerNameLimit)) {
        __builtin_trap();
    }
    for (size_t at = 0; at < repaired.size();) Utf8::Next(repaired, at);
    return 0;
}
