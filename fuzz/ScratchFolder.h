#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

namespace ll {

// A folder of this process for the files a target writes every run, removed when the run ends: in memory
// where the machine has a memory file system, so the disk's flushes do not slow each run down.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& purpose) {
        std::error_code ignored;
        const std::filesystem::path shared = "/dev/shm";
        const auto base = std::filesystem::is_directory(shared, ignored) ? shared : std::filesystem::temp_directory_path();
        path_ = base / ("ll-fuzz-" + purpose + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path_, ignored);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace ll
