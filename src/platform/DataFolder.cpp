/*
 * Resolves the folder the game writes to and the one it reads assets from, each held in a static
 * path that Set replaces. The installed folder is looked for once and then remembered.
 */
#include "platform/DataFolder.h"

#include <cstdlib>

namespace ll {
namespace {
std::filesystem::path& DataPath() {
    static std::filesystem::path path;
    return path;
}
std::filesystem::path& AssetsPath() {
    static std::filesystem::path path = AssetsFolder::Default();
    return path;
}
}  // namespace

std::filesystem::path DataFolder::Default() {
    // An empty variable counts as unset; it would otherwise give the relative folder "lifeladder".
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "lifeladder";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / "lifeladder";
}

std::filesystem::path DataFolder::Get() {
    // An empty path means not chosen yet, so setting an empty folder brings the default back.
    if (DataPath().empty()) DataPath() = Default();
    return DataPath();
}

void DataFolder::Set(std::filesystem::path folder) { DataPath() = std::move(folder); }

std::filesystem::path AssetsFolder::Get() { return AssetsPath(); }

std::filesystem::path AssetsFolder::Default() { return Installed().empty() ? std::filesystem::path(LL_ASSETS_DIR) : Installed(); }

const std::filesystem::path& AssetsFolder::Installed() {
    static const std::filesystem::path installed = [] {
        std::error_code error;
        const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
        if (error) return std::filesystem::path();
        // The binary /opt/game/bin/lifeladder gives /opt/game/share/lifeladder, which counts as
        // installed only if it has a data folder.
        const std::filesystem::path share = binary.parent_path().parent_path() / "share" / "lifeladder";
        return std::filesystem::is_directory(share / "data", error) ? share : std::filesystem::path();
    }();
    return installed;
}
void AssetsFolder::Set(std::filesystem::path folder) { AssetsPath() = std::move(folder); }

}  // namespace ll
