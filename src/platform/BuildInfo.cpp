/*
 * Holds the version and the build number's path in one static record that can be replaced as a
 * whole, and opens the number's file anew on each request.
 */
#include "platform/BuildInfo.h"

#include "platform/DataFolder.h"

#include <fstream>

namespace ll {
namespace {
// The initialisers run again for each Info{}, which is how Restore gets back to the build's own
// values.
struct Info {
    std::string version = LL_APP_VERSION;
    // An installation keeps the number with its assets; a build tree where the build wrote it.
    std::filesystem::path buildNumberFile = AssetsFolder::Installed().empty() ? std::filesystem::path(LL_BUILD_NUMBER_FILE)
                                                                              : AssetsFolder::Installed() / "BuildNumber.txt";
};
Info& Current() {
    static Info info;
    return info;
}
}  // namespace

std::string BuildInfo::Version() { return Current().version; }
std::filesystem::path BuildInfo::BuildNumberFile() { return Current().buildNumberFile; }
std::string BuildInfo::BuildNumber() {
    std::ifstream in(BuildNumberFile());
    std::string line;
    std::getline(in, line);
    return line;
}
void BuildInfo::Set(std::string version, std::filesystem::path buildNumberFile) {
    // Nothing read from the old file is kept, so the next BuildNumber reads the new path.
    Current() = Info{std::move(version), std::move(buildNumberFile)};
}
void BuildInfo::Restore() { Current() = Info{}; }

}  // namespace ll
