// The sound manifest must name a playable clip for everything the sound players
// ask for, and each clip must be a short mono PCM file (the music a longer loop).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "art/AssetFiles.h"

namespace ll::test {
namespace {

// The function-local static is filled on the first call, so the JSON is read once and the tests
// share one parsed object whose reference stays valid for the whole run.
const nlohmann::json& Manifest() {
    static const nlohmann::json manifest = LoadJson(AssetsDir() / "data" / "sounds.json");
    return manifest;
}

struct ClipCase {
    const char* group;
    const char* name;
};

// Every clip the settings object plays, and those of the phone and the slot machine.
const std::vector<ClipCase> kClips = {
    {"settings", "clipBack"},         {"settings", "clipNoReward"},
    {"settings", "clipSmallReward"},  {"settings", "clipMediumReward"},
    {"settings", "clipBigReward"},    {"settings", "MoneySpendClip"},
    {"settings", "ChipClip"},         {"settings", "ApplauseClip"},
    {"settings", "BadClip"},          {"settings", "GoodClip"},
    {"settings", "OpenPointClip"},    {"settings", "RouletteRotateClip"},
    {"settings", "RouletteStopClip"}, {"phone", "ICQ"},
    {"slots", "clipRotate"},          {"slots", "clipStop"},
};

// Checks one manifest entry against the file it names and hands back the format, so that callers
// can add their own limits on length. The checks are EXPECTs because an ASSERT needs a function
// that returns void.
WavFormat CheckClip(const nlohmann::json& clip, const std::string& name) {
    auto file = AssetsDir() / clip.at("file").get<std::string>();
    EXPECT_TRUE(std::filesystem::exists(file)) << name << ": missing " << file;
    auto format = ReadWavFormat(file);
    EXPECT_TRUE(format.has_value()) << name << ": " << file << " is not a PCM WAV";
    // Without this return the lines below would dereference an empty optional. The caller then
    // goes on with a default format.
    if (!format) return {};
    EXPECT_EQ(format->channels, 1) << name;
    EXPECT_EQ(format->bitsPerSample, 16) << name;
    EXPECT_EQ(format->sampleRate, Manifest().at("sampleRate").get<std::uint32_t>()) << name;
    // The tolerance is 10 ms: a clip of 1.205 s passes with 1.2 in the manifest, one of 1.22 s
    // does not.
    EXPECT_NEAR(format->Seconds(), clip.at("seconds").get<double>(), 0.01) << name << ": manifest length is stale";
    double volume = clip.at("volume");
    EXPECT_GT(volume, 0.0) << name;
    EXPECT_LE(volume, 1.0) << name;
    return *format;
}

class SoundClip : public ::testing::TestWithParam<ClipCase> {};

TEST_P(SoundClip, IsAShortMonoPcmClip) {
    const auto& [group, name] = GetParam();
    const auto& clips = Manifest().at(group);
    ASSERT_TRUE(clips.contains(name)) << group << " lacks " << name;
    auto format = CheckClip(clips.at(name), name);
    EXPECT_GT(format.Seconds(), 0.05) << name;
    EXPECT_LT(format.Seconds(), 5.0) << name;
}

INSTANTIATE_TEST_SUITE_P(AllClips, SoundClip, ::testing::ValuesIn(kClips),
                         [](const auto& info) { return std::string(info.param.group) + "_" + info.param.name; });

TEST(SoundManifest, ParrotHasSeveralDifferentSquawks) {
    const auto& parrot = Manifest().at("settings").at("ParrotClips");
    ASSERT_GE(parrot.size(), 2u);
    std::set<std::string> files;
    for (const auto& clip : parrot) {
        CheckClip(clip, "ParrotClips");
        files.insert(clip.at("file"));
    }
    // The set drops repeated names, so three entries of which two share a file give 2 against 3
    // and fail.
    EXPECT_EQ(files.size(), parrot.size());
}

// Takes the sample data to be the last thing in the file and counts back from the end. With 1044
// bytes, of which 1000 are data, reading starts at byte 44 and yields 500 samples.
std::vector<std::int16_t> ReadSamples(const std::filesystem::path& file) {
    auto bytes = ReadBytes(file, static_cast<std::size_t>(std::filesystem::file_size(file)));
    auto format = ReadWavFormat(file);
    std::vector<std::int16_t> samples(format->dataBytes / 2);
    std::size_t start = bytes.size() - format->dataBytes;
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>(LittleEndian16(bytes, start + 2 * i));
    return samples;
}

TEST(SoundManifest, MusicIsACalmLoopWithoutAClickAtTheSeam) {
    const auto& music = Manifest().at("settings").at("music1");
    auto format = CheckClip(music, "music1");
    EXPECT_GE(format.Seconds(), 30.0);
    EXPECT_LE(format.Seconds(), 60.0);
    auto samples = ReadSamples(AssetsDir() / music.at("file").get<std::string>());
    // front() and back() need a sample to read, and the loop needs a pair to measure a step.
    ASSERT_GT(samples.size(), 2u);
    // Wrapping from the last sample to the first must be no bigger a step than the music itself takes.
    long largestStep = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        largestStep = std::max(largestStep, std::labs(long(samples[i]) - samples[i - 1]));
    // The limit is a quarter of the largest step inside the music: if that is 4000, a seam of 1000
    // passes and 1001 fails.
    EXPECT_LE(std::labs(long(samples.front()) - samples.back()), largestStep / 4);
}

TEST(SoundManifest, AllSoundsTogetherStaySmall) {
    std::uintmax_t total = 0;
    // The iterator does not go down into subfolders, so only files directly in this folder count.
    for (const auto& file : std::filesystem::directory_iterator(AssetsDir() / "sounds")) total += file.file_size();
    EXPECT_LT(total, 5'000'000u);
}

}  // namespace
}  // namespace ll::test
