/*
 * Checks clip lengths, missing files and the playing of sounds without real audio files or a sound
 * card. Each test writes tiny WAV and Ogg files, built byte by byte, into a folder of its own and
 * points the sound lookup there. Audio sources then play through a silent device whose remembered
 * voices show the volume, pause and loop state that a real device would have been given. Time
 * passes only through Frame, so the ends of clips are exact.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "UiSceneFixture.h"
#include "engine/audio/AudioSource.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/NullAudio.h"
#include "platform/audio/SoundFiles.h"

namespace ll {
namespace {

// Writes the lowest byte first, as both WAV and Ogg store their numbers.
void PutLE(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A 16-bit PCM WAV with an extra chunk before the data, as some tools write.
std::string Wav(uint32_t rate, uint16_t channels, uint32_t frames) {
    const uint32_t byteRate = rate * channels * 2;
    std::string out = "RIFF";
    // The size counts what follows it: 4 for "WAVE", 24 for the format chunk, 14 for the extra
    // one, 8 for the data header, then the samples.
    PutLE(out, 4 + 24 + 14 + 8 + frames * channels * 2, 4);
    out += "WAVEfmt ";
    PutLE(out, 16, 4);
    PutLE(out, 1, 2);
    PutLE(out, channels, 2);
    PutLE(out, rate, 4);
    PutLE(out, byteRate, 4);
    PutLE(out, channels * 2, 2);
    PutLE(out, 16, 2);
    out += "LIST";
    // The chunk states 5 bytes but takes 6, as RIFF chunks are padded to an even length. A reader
    // that skips just 5 would miss the data chunk.
    PutLE(out, 5, 4);
    out += "abcde";
    out += '\0';  // padding to an even size
    out += "data";
    PutLE(out, frames * channels * 2, 4);
    out += std::string(frames * channels * 2, '\0');
    return out;
}

// Two Ogg pages: the Vorbis identification packet, and a last page at a sample position.
std::string Ogg(uint32_t rate, uint64_t lastSample) {
    // The header is 28 bytes long. Its last byte is the single segment length, so a body must stay
    // below 255 bytes. Serial number, page number and checksum are left zero.
    const auto page = [](uint64_t granule, const std::string& body) {
        std::string out = "OggS";
        out += '\0';
        out += '\0';
        PutLE(out, granule, 8);
        out += std::string(12, '\0');
        out += '\x01';
        out += static_cast<char>(body.size());
        return out + body;
    };
    std::string id = "\x01vorbis";
    PutLE(id, 0, 4);
    id += '\x02';
    PutLE(id, rate, 4);
    id += std::string(15, '\0');
    // The middle page carries half the position, so reading the wrong page would give half the
    // length.
    return page(0, id) + page(lastSample / 2, std::string(40, 'x')) + page(lastSample, std::string(10, 'y'));
}

}  // namespace

class SoundTest : public UiSceneFixture {
protected:
    void SetUp() override {
        UiSceneFixture::SetUp();
        // One folder per test: ctest runs the tests of a program side by side.
        folder = std::filesystem::path(LL_TEST_BINARY_DIR) / "sound_tests" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        SoundFiles::SetFolder(folder);
        Write("tap.wav", Wav(22050, 1, 11025));       // half a second
        Write("music1.ogg", Ogg(44100, 44100 * 90));  // a minute and a half
        auto device = std::make_unique<NullAudio>();
        // The plain pointer is taken before the move, which leaves the unique_ptr empty. The audio
        // layer owns the device from then on.
        audio = device.get();
        AudioDevice::Install(std::move(device));
    }
    void TearDown() override {
        AudioDevice::Install(nullptr);
        // The folder is shared state, so the real one is put back for whatever runs next.
        SoundFiles::SetFolder(std::filesystem::path(LL_ASSETS_DIR) / "sounds");
        UiSceneFixture::TearDown();
    }
    void Write(const std::string& name, const std::string& bytes) const {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // when a test reads it.
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }

    std::filesystem::path folder;
    NullAudio* audio = nullptr;
};

TEST_F(SoundTest, ClipLengthsComeFromTheFileHeaders) {
    EXPECT_FLOAT_EQ(AudioSource::ClipLength("tap"), 0.5F);
    EXPECT_FLOAT_EQ(AudioSource::ClipLength("music1"), 90.0F);
    // Only the two ends of a file are read: the last page lies past everything before it.
    std::string longMusic = Ogg(44100, 44100 * 150);
    // The last page is 28 bytes of header and 10 of body, so 38 from the end is just before it.
    longMusic.insert(longMusic.size() - 38, std::string(300000, 'z'));  // a long middle before the last page
    Write("music2.ogg", longMusic);
    EXPECT_FLOAT_EQ(AudioSource::ClipLength("music2"), 150.0F);
    // The length is given because the text holds zero bytes, at the first of which a plain C
    // string would end.
    Write("broken.wav", std::string("RIFF\x10\0\0\0WAVEjunk", 16));  // a header with no data chunk
    try {
        AudioSource::ClipLength("broken");
        // FAIL returns from the test and throws nothing by default, so the catch below sees only
        // the reader's own error.
        FAIL() << "a damaged file must not read as a length";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "Unreadable sound file: " + (folder / "broken.wav").string());
    }
}

TEST_F(SoundTest, AMissingClipFileIsNamedInOneLine) {
    try {
        SoundFiles::Require("clipBack");
        FAIL() << "a missing clip must stop start-up";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "Missing sound file: " + (folder / "clipBack").string() + ".ogg or .wav");
    }
}

TEST_F(SoundTest, OneShotsPlayAtTheSourceVolumeAndEndAfterTheirLength) {
    auto& effects = canvasObject->AddComponent<AudioSource>();
    effects.SetVolume(0.5F);
    effects.PlayOneShot("tap", 0.7F);
    ASSERT_EQ(audio->Voices().size(), 1U);
    // Source volume times shot volume: 0.5 x 0.7 = 0.35.
    EXPECT_FLOAT_EQ(audio->Voices().begin()->second.volume, 0.35F);
    effects.SetVolume(0.0F);  // sound switched off: what plays goes silent, new effects too
    EXPECT_FLOAT_EQ(audio->Voices().begin()->second.volume, 0.0F);
    effects.PlayOneShot("tap");
    EXPECT_FLOAT_EQ(audio->Voices().rbegin()->second.volume, 0.0F);
    // 40 frames are about 0.67 seconds, past the clip's half second. The device still remembers
    // the voice, but the source has let go of it.
    for (int i = 0; i < 40; ++i) Frame();
    effects.SetVolume(1.0F);  // the ended effects are not touched again
    EXPECT_FLOAT_EQ(audio->Voices().begin()->second.volume, 0.0F);
}

TEST_F(SoundTest, ALoudOneShotStaysAtFullVolumeWhenTheSourceVolumeChanges) {
    auto& effects = canvasObject->AddComponent<AudioSource>();
    effects.SetVolume(0.8F);
    // 0.8 x 2.0 is 1.6, which is held at 1. At 0.9 the product is 1.8 and is held again.
    effects.PlayOneShot("tap", 2.0F);
    ASSERT_EQ(audio->Voices().size(), 1U);
    EXPECT_FLOAT_EQ(audio->Voices().begin()->second.volume, 1.0F);
    effects.SetVolume(0.9F);
    EXPECT_FLOAT_EQ(audio->Voices().begin()->second.volume, 1.0F) << "as loud as when it started, no louder";
}

TEST_F(SoundTest, MusicLoopsPausesAndResumesAndStopsWithItsObject) {
    auto& music = canvasObject->AddComponent<AudioSource>("music1", true);
    music.Play();
    for (int i = 0; i < 100; ++i) Frame(1.0F);  // longer than the clip: a loop goes on
    EXPECT_TRUE(music.IsPlaying());
    music.SetPaused(true);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(audio->Voices().begin()->second.paused);
    music.SetPaused(false);
    EXPECT_TRUE(music.IsPlaying());
    canvasObject->SetActive(false);
    // Switching the object off removes the voice altogether, whereas a pause keeps it.
    EXPECT_TRUE(audio->Voices().empty());
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(SoundTest, ASilentDeviceRemembersTheLatestOneShotsAndEveryLoop) {
    auto& music = canvasObject->AddComponent<AudioSource>("music1", true);
    music.Play();
    auto& effects = canvasObject->AddComponent<AudioSource>();
    for (int i = 0; i < 1000; ++i) effects.PlayOneShot("tap");
    // No frame runs in between, so no effect ends by time. Old one-shots are dropped to keep the
    // limit, and the one extra voice is the loop.
    EXPECT_EQ(audio->Voices().size(), NullAudio::RememberedOneShots + 1);
    EXPECT_TRUE(audio->Voices().begin()->second.loop) << "the music outlives a thousand effects";
    EXPECT_EQ(audio->PlayCount(), 1001);
}

TEST_F(SoundTest, AClipPlayedOnceEndsAfterItsLength) {
    auto& source = canvasObject->AddComponent<AudioSource>("tap");
    source.Play();
    // 0.3 seconds is short of the clip's half second, and 0.6 is past it.
    Frame(0.3F);
    EXPECT_TRUE(source.IsPlaying());
    Frame(0.3F);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace ll
