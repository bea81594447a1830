/*
 * Finds a clip's file by name and works out its length in seconds without decoding any sound.
 * LengthOf chooses the parser by the file's first bytes, not its extension, and both parsers fetch
 * small pieces through ReadAt. Whatever they cannot make sense of ends in Unreadable, so a
 * returned length comes from fields actually found.
 */
#include "platform/audio/SoundFiles.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <ios>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "platform/DataFolder.h"

namespace ll::SoundFiles {
namespace {

std::filesystem::path& FolderSetting() {
    static std::filesystem::path folder = AssetsFolder::Default() / "sounds";
    return folder;
}

// Starts at the highest byte: 44 AC 00 00 (hexadecimal) gives 0xAC44, which is 44100.
uint64_t LittleEndian(const unsigned char* p, int bytes) {
    uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | p[i];
    return value;
}

[[noreturn]] void Unreadable(const std::filesystem::path& file) {
    throw std::runtime_error("Unreadable sound file: " + file.string());
}

// Bytes at an offset of the open file; fewer at its end.
std::vector<unsigned char> ReadAt(std::ifstream& in, uint64_t offset, size_t count) {
    std::vector<unsigned char> bytes(count);
    // An earlier read that ran into the end leaves failure bits set, and seeking would fail until
    // they are cleared.
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    bytes.resize(in ? count : static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

// Walks the chunk headers, seeking past their bodies.
float WavLength(std::ifstream& in, uint64_t fileSize, const std::filesystem::path& file) {
    uint64_t byteRate = 0;
    // The first chunk follows the 12 bytes of "RIFF", size and "WAVE".
    for (uint64_t at = 12; at + 8 <= fileSize;) {
        // Twenty bytes cover the 8-byte chunk header and enough of a "fmt " body to reach the byte
        // rate at offset 16.
        const std::vector<unsigned char> header = ReadAt(in, at, 20);
        if (header.size() < 8) break;
        const uint64_t size = LittleEndian(&header[4], 4);
        if (std::memcmp(header.data(), "fmt ", 4) == 0 && header.size() >= 20) byteRate = LittleEndian(&header[16], 4);
        if (std::memcmp(header.data(), "data", 4) == 0) {
            if (byteRate == 0) Unreadable(file);
            // For example, 352,800 bytes at 176,400 a second last 2 seconds.
            return static_cast<float>(static_cast<double>(size) / static_cast<double>(byteRate));
        }
        // A body of 5 bytes moves on by 8 + 5 + 1 = 14. The step is at least 8, so even an empty
        // chunk cannot stall the walk.
        at += 8 + size + (size & 1);  // chunks are padded to even sizes
    }
    Unreadable(file);
}

// The sample rate from the first page, the length from the last: only the file's two
// ends are read (a page is at most 65,307 bytes).
float OggLength(std::ifstream& in, uint64_t fileSize, const std::filesystem::path& file) {
    static constexpr size_t kFirstPage = 4096;
    static constexpr uint64_t kLastPage = 65307;
    const std::vector<unsigned char> head = ReadAt(in, 0, kFirstPage);
    // The first packet (Vorbis identification) holds the sample rate.
    static constexpr unsigned char kVorbis[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    const auto id = std::search(head.begin(), head.end(), std::begin(kVorbis), std::end(kVorbis));
    // From the marker, 7 bytes of it, 4 of version and 1 of channel count put the rate at offset
    // 12, so 16 bytes must be there.
    if (id == head.end() || std::distance(id, head.end()) < 16) Unreadable(file);
    const uint64_t rate = LittleEndian(&*(id + 12), 4);
    const uint64_t tailStart = fileSize > kLastPage ? fileSize - kLastPage : 0;
    const std::vector<unsigned char> tail = ReadAt(in, tailStart, static_cast<size_t>(fileSize - tailStart));
    // The last page's granule position is the total of samples per channel.
    for (size_t at = tail.size() >= 27 ? tail.size() - 27 : 0; at + tailStart > 0; --at) {
        // The search runs backwards from 27 bytes before the end, the smallest page header, so the
        // first match is the last page.
        if (std::memcmp(&tail[at], "OggS", 4) == 0) {
            if (rate == 0) Unreadable(file);
            return static_cast<float>(static_cast<double>(LittleEndian(&tail[at + 6], 8)) / static_cast<double>(rate));
        }
        // The index is unsigned, so counting down past zero would wrap to a huge offset.
        if (at == 0) break;
    }
    Unreadable(file);
}

}  // namespace

void SetFolder(std::filesystem::path folder) { FolderSetting() = std::move(folder); }
const std::filesystem::path& Folder() { return FolderSetting(); }

std::filesystem::path Require(const std::string& clip) {
    const std::filesystem::path base = Folder() / clip;
    // The order matters: when both forms exist, the .ogg is used.
    for (const char* extension : {".ogg", ".wav"}) {
        std::filesystem::path file = base;
        // Appended rather than replaced, so a clip called "step.1" becomes "step.1.ogg" and keeps
        // its ".1".
        file += extension;
        if (std::filesystem::is_regular_file(file)) return file;
    }
    throw std::runtime_error("Missing sound file: " + base.string() + ".ogg or .wav");
}

float LengthOf(const std::filesystem::path& file) {
    // Opened at the end so that the position gives the file size.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) Unreadable(file);
    const auto size = static_cast<uint64_t>(std::max<std::streamoff>(in.tellg(), 0));
    const std::vector<unsigned char> magic = ReadAt(in, 0, 12);
    if (magic.size() >= 12 && std::memcmp(magic.data(), "RIFF", 4) == 0 && std::memcmp(&magic[8], "WAVE", 4) == 0) {
        return WavLength(in, size, file);
    }
    if (magic.size() >= 4 && std::memcmp(magic.data(), "OggS", 4) == 0) return OggLength(in, size, file);
    Unreadable(file);
}

}  // namespace ll::SoundFiles
