#pragma once
#include <filesystem>
#include <string>

namespace ll {

// The application's version and where the build left its build number.
class BuildInfo {
public:
    static std::string Version();
    static std::filesystem::path BuildNumberFile();
    // The first line of the build number file; empty when the build left none.
    static std::string BuildNumber();
    // Lets tests stand in for a given build.
    static void Set(std::string version, std::filesystem::path buildNumberFile);
    static void Restore();
};

}  // namespace ll
