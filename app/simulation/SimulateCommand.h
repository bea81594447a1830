#pragma once
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace ll {

// `lifeladder simulate`: plays many lives headless with named strategies and reports how they went.
struct SimulateOptions {
    int lives = 100;
    std::vector<std::string> strategies;  // every strategy when none is named
    uint64_t seed = 1;
    std::optional<int> jobs;  // one worker per usable core when not given
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> report;
    std::optional<std::filesystem::path> plot;
    std::optional<std::filesystem::path> typical;
    bool help = false;

    // Raises std::invalid_argument with a one-line reason.
    static SimulateOptions Parse(const std::vector<std::string>& args);
    static const char* Usage();
    // How many processes play the lives.
    int Workers() const;
};

// Runs the command with the words after "simulate"; returns the process's exit code.
int RunSimulate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace ll
