/*
 * Puts the kit's prefix before each message and hands it to the engine log at the matching level;
 * an exception's text goes out as an error without the prefix.
 */
#include "publisher/KorvalinLogger.h"

#include "engine/Log.h"
#include "engine/StringFormat.h"

namespace ll {
namespace {
constexpr std::string_view kPattern = "[Korvalin] {0}";
}

void KorvalinLogger::Log(std::string_view message) { ll::Log::Info(Format(kPattern, message)); }
void KorvalinLogger::LogWarning(std::string_view message) { ll::Log::Warning(Format(kPattern, message)); }
void KorvalinLogger::LogError(std::string_view message) { ll::Log::Error(Format(kPattern, message)); }
void KorvalinLogger::LogException(const std::exception& exception) { ll::Log::Error(exception.what()); }

}  // namespace ll
