#pragma once
#include <exception>
#include <string_view>

namespace ll {

// The kit's log: every line it writes carries the "[Korvalin] " prefix, so its
// lines can be told from the game's in any log.
class KorvalinLogger {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    // Written as the error says it, without the prefix.
    static void LogException(const std::exception& exception);
};

}  // namespace ll
