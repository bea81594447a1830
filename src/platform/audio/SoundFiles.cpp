#include "platform/audio/SoundFiles.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace ll::SoundFiles {
namespace {

std::filesystem::path& FolderSetting() {
    static std::filesystem::path folder = std::filesystem::path(LL_ASSETS_DIR) / "sounds";
    return folder;
}

uint64_t LittleEndian(const unsigned char* p, int bytes) {
    uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | p[i];
    return value;
}

[[noreturn]] void Unreadable(const std::filesystem::path& file) {
    throw std::runtime_error("Unreadable sound file: " + file.string());
}

float WavLength(const std::vector<unsigned char>& bytes, const std::filesystem::path& file) {
    uint64_t byteRate = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint64_t size = LittleEndian(&bytes[at + 4], 4);
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && at + 20 <= bytes.size()) byteRate = LittleEndian(&bytes[at + 16], 4);
        if (std::memcmp(&bytes[at], "data", 4) == 0) {
            if (byteRate == 0) Unreadable(file);
            return static_cast<float>(static_cast<double>(size) / static_cast<double>(byteRate));
        }
        at += 8 + size + (size & 1);  // chunks are padded to even sizes
    }
    Unreadable(file);
}

float OggLength(const std::vector<unsigned char>& bytes, const std::filesystem::path& file) {
    // The first packet (Vorbis identification) holds the sample rate.
    static constexpr unsigned char kVorbis[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    const auto id = std::search(bytes.begin(), bytes.end(), std::begin(kVorbis), std::end(kVorbis));
    if (id == bytes.end() || std::distance(id, bytes.end()) < 16) Unreadable(file);
    const uint64_t rate = LittleEndian(&*(id + 12), 4);
    // The last page's granule position is the total of samples per channel.
    for (size_t at = bytes.size() >= 27 ? bytes.size() - 27 : 0; at > 0; --at) {
        if (std::memcmp(&bytes[at], "OggS", 4) == 0) {
            if (rate == 0) Unreadable(file);
            return static_cast<float>(static_cast<double>(LittleEndian(&bytes[at + 6], 8)) / static_cast<double>(rate));
        }
    }
    Unreadable(file);
}

}  // namespace

void SetFolder(std::filesystem::path folder) { FolderSetting() = std::move(folder); }
const std::filesystem::path& Folder() { return FolderSetting(); }

std::filesystem::path Require(const std::string& clip) {
    const std::filesystem::path base = Folder() / clip;
    for (const char* extension : {".ogg", ".wav"}) {
        std::filesystem::path file = base;
        file += extension;
        if (std::filesystem::is_regular_file(file)) return file;
    }
    throw std::runtime_error("Missing sound file: " + base.string() + ".ogg or .wav");
}

float LengthOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) Unreadable(file);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 && std::memcmp(&bytes[8], "WAVE", 4) == 0) {
        return WavLength(bytes, file);
    }
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return OggLength(bytes, file);
    Unreadable(file);
}

}  // namespace ll::SoundFiles
