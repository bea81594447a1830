#include "platform/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace ll {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat status {};
    std::string text;
    size_t size = 0;
    bool failed = ::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode);
    // Sized from the file's length, with a byte to spare so that the read which meets the end needs
    // no larger buffer, and grown while more comes: a file that grows as it is read, or a pipe, is read whole.
    if (!failed) text.resize(static_cast<size_t>(std::max<off_t>(status.st_size, 4095)) + 1);
    while (!failed) {
        if (text.size() == size) text.resize(size * 2);
        const ssize_t read = ::read(fd, text.data() + size, text.size() - size);
        if (read == 0) break;
        if (read < 0) {
            failed = errno != EINTR;
            continue;
        }
        size += static_cast<size_t>(read);
    }
    ::close(fd);
    if (failed) return std::nullopt;
    text.resize(size);
    return text;
}

}  // namespace ll
