#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace ll {

// A file's bytes in one read, or nullopt when it is missing or cannot be read (a folder, no
// permission). Start-up reads every designer and text file this way before parsing it.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

}  // namespace ll
