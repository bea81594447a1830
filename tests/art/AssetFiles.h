/*
 * Loads manifests as JSON and picks the size, format and length fields out of PNG and WAV headers,
 * without decoding any picture or sound. ReadPngHeader and ReadWavFormat both fetch raw bytes
 * through ReadBytes and check the length before the endian helpers index into them. PNG numbers
 * are big-endian and WAV numbers little-endian, hence the two families of helpers. A file of the
 * wrong kind comes back as nullopt, so a test can report it by name, while LoadJson throws when
 * its file can't be opened.
 */
#pragma once
// Reading the committed picture and sound files just far enough to know they are
// what the manifests claim: the PNG header's size and the WAV format chunk.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ll::test {

// LL_ASSETS_DIR has to be a macro set by the build, as no header here defines it.
inline std::filesystem::path AssetsDir() { return LL_ASSETS_DIR; }

inline nlohmann::json LoadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot open " + file.string());
    return nlohmann::json::parse(in);
}

// Returns at most count bytes. The buffer is cut down to what was really read, so a short file
// gives a short vector and one that can't be opened gives an empty one; callers have to check the
// size.
inline std::vector<unsigned char> ReadBytes(const std::filesystem::path& file, std::size_t count) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes(count);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// No bounds check here: at + 3 must lie inside b. The bytes 00 00 01 00 give 256.
inline std::uint32_t BigEndian32(const std::vector<unsigned char>& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

inline std::uint32_t LittleEndian32(const std::vector<unsigned char>& b, std::size_t at) {
    return (std::uint32_t{b[at + 3]} << 24) | (std::uint32_t{b[at + 2]} << 16) | (std::uint32_t{b[at + 1]} << 8) | b[at];
}

inline std::uint16_t LittleEndian16(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<std::uint16_t>((b[at + 1] << 8) | b[at]);
}

struct PngHeader {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int colourType = 0;  // 6 = RGBA
};

inline std::optional<PngHeader> ReadPngHeader(const std::filesystem::path& file) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 26 bytes reach just far enough: 8 of signature, 4 of chunk length, 4 of chunk name, 4 of
    // width from 16, 4 of height from 20, then bit depth at 24 and colour type at 25.
    auto bytes = ReadBytes(file, 26);
    if (bytes.size() < 26 || !std::equal(std::begin(signature), std::end(signature), bytes.begin())) return std::nullopt;
    if (std::string(bytes.begin() + 12, bytes.begin() + 16) != "IHDR") return std::nullopt;
    return PngHeader{BigEndian32(bytes, 16), BigEndian32(bytes, 20), bytes[25]};
}

struct WavFormat {
    int channels = 0;
    std::uint32_t sampleRate = 0;
    int bitsPerSample = 0;
    std::uint32_t dataBytes = 0;
    // Bytes divided by bytes per second: 88200 data bytes at 44100 Hz, mono, 16 bits, last 88200 /
    // (44100 * 1 * 2) = 1 second.
    double Seconds() const { return double(dataBytes) / (sampleRate * channels * (bitsPerSample / 8)); }
};

// Walks the RIFF chunks, so a file with extra chunks before "data" is read right.
inline std::optional<WavFormat> ReadWavFormat(const std::filesystem::path& file) {
    auto size = std::filesystem::file_size(file);
    auto bytes = ReadBytes(file, static_cast<std::size_t>(size));
    if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
        std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE")
        return std::nullopt;
    WavFormat format;
    bool haveFormat = false;
    // Each chunk starts with a 4-byte name and a 4-byte length, so the loop goes on only while
    // those 8 bytes are there to read.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        std::string id(bytes.begin() + at, bytes.begin() + at + 4);
        auto length = LittleEndian32(bytes, at + 4);
        // 24 is the 8-byte chunk header plus the 16 bytes of format fields read below.
        if (id == "fmt " && length >= 16 && at + 24 <= bytes.size()) {
            if (LittleEndian16(bytes, at + 8) != 1) return std::nullopt;  // PCM only
            format.channels = LittleEndian16(bytes, at + 10);
            format.sampleRate = LittleEndian32(bytes, at + 12);
            format.bitsPerSample = LittleEndian16(bytes, at + 22);
            haveFormat = true;
        } else if (id == "data") {
            // The data chunk counts only after a format chunk and when all its bytes are present,
            // so a truncated file is refused.
            if (!haveFormat || at + 8 + length > bytes.size()) return std::nullopt;
            format.dataBytes = length;
            return format;
        }
        // RIFF pads chunks of odd length with one byte: a length of 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + length + (length % 2);
    }
    return std::nullopt;
}

}  // namespace ll::test
