#pragma once
#include <filesystem>

namespace ll {

// Where the game keeps what it writes: the store, logs of the outside services,
// the notification schedule. $XDG_DATA_HOME/lifeladder (or ~/.local/share/lifeladder)
// unless the command line names another folder.
class DataFolder {
public:
    static std::filesystem::path Get();
    static void Set(std::filesystem::path folder);
    // The default location, from the environment.
    static std::filesystem::path Default();
};

// Where the game's read-only designer data, art and sounds live: beside an installed game's binary
// (<prefix>/share/lifeladder for <prefix>/bin/lifeladder), else the source tree it was built from.
class AssetsFolder {
public:
    static std::filesystem::path Get();
    static void Set(std::filesystem::path folder);
    // Where they live unless set otherwise: the installed folder or the source tree. The art and
    // sounds start from here too (each has its own setting for tests).
    static std::filesystem::path Default();
    // The installed folder, when this binary runs from an installation; empty otherwise.
    static const std::filesystem::path& Installed();
};

}  // namespace ll
