#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/DateTime.h"

namespace ll {

// What the command line asked for.
struct LaunchOptions {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<uint64_t> seed;
    std::optional<DateTime> clock;
    bool log = false;
    bool editor = false;
    std::optional<std::string> script;  // "-" reads standard input
    // How many times faster than real time a window plays (automated plays of a long life).
    float speed = 1.0F;

    // Raises std::invalid_argument with a one-line reason for a bad command line.
    static LaunchOptions Parse(const std::vector<std::string>& args);
    static const char* Usage();
};

}  // namespace ll
