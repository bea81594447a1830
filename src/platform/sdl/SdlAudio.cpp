/*
 * Opens SDL_mixer on a working sound driver and plays clips as numbered voices on a fixed set of
 * channels. Play gets the decoded clip from Chunk, starts it on a free channel and records the
 * voice number there. SetVolume, SetPaused and Stop find that channel again through ChannelOf, so
 * a voice that has ended or lost its channel to a newer one is ignored.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "platform/audio/SoundFiles.h"
#include "platform/sdl/SdlMixer.h"

namespace ll {
namespace {
constexpr int kChannels = 32;
// Clamped first, then scaled and rounded: 0.5 becomes 64 of the mixer's 128.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME)); }

// Opens the mixer on the first sound system that works. Without sound hardware the ALSA
// library prints errors when asked (directly or under sndio), so it is not asked then.
bool OpenMixer(const SdlMixer& mix) {
    const bool soundHardware = std::filesystem::exists("/proc/asound");
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        const std::string driver = SDL_GetAudioDriver(i);
        // The disk and dummy drivers would open without anything being heard and end the search
        // too early.
        if (driver == "disk" || driver == "dummy" || ((driver == "alsa" || driver == "sndio") && !soundHardware)) continue;
        SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) continue;
        if (mix.OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
        // Closed again so that the next driver named in the hint is really tried.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return false;
}

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open() {
    const SdlMixer* mixer = SdlMixer::Get();
    if (mixer == nullptr) return nullptr;
    const SdlMixer& mix = *mixer;
    mix.Init(MIX_INIT_OGG);
    if (!OpenMixer(mix)) {
        mix.Quit();
        return nullptr;
    }
    std::unique_ptr<SdlAudio> audio(new SdlAudio(mix));
    mix.AllocateChannels(kChannels);
    audio->channelVoices_.assign(kChannels, 0);
    Uint16 format = 0;
    int channels = 0;
    // The device may run at other settings than those asked for, so the byte rate comes from the
    // real ones: 44100 Hz, two channels and 16 bits give 176400 bytes a second.
    mix.QuerySpec(&audio->frequency_, &format, &channels);
    audio->bytesPerSecond_ = audio->frequency_ * channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    return audio;
}

SdlAudio::~SdlAudio() {
    // Channels stop before the chunks they read are freed, and the chunks go before the mixer
    // closes.
    mix_.HaltChannel(-1);
    for (auto& [clip, chunk] : chunks_) mix_.FreeChunk(chunk);
    mix_.CloseAudio();
    mix_.Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::Chunk(const std::string& clip) {
    if (const auto found = chunks_.find(clip); found != chunks_.end()) return found->second;
    const std::string file = SoundFiles::Require(clip).string();
    // The final 1 leaves closing the file to the mixer.
    Mix_Chunk* chunk = mix_.LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
    if (chunk == nullptr) throw std::runtime_error("Unreadable sound file: " + file);
    chunks_.emplace(clip, chunk);
    return chunk;
}

float SdlAudio::ClipLength(const std::string& clip) {
    // Decoded length: exact for every format the mixer reads.
    return static_cast<float>(Chunk(clip)->alen) / static_cast<float>(std::max(1, bytesPerSecond_));
}

int SdlAudio::Play(const std::string& clip, float volume, bool loop) {
    Mix_Chunk* chunk = Chunk(clip);
    const int channel = mix_.PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
    if (channel < 0) return 0;  // every channel busy: the effect is dropped, as on a phone
    mix_.Volume(channel, MixVolume(volume));
    const int voice = nextVoice_++;
    channelVoices_[static_cast<size_t>(channel)] = voice;
    return voice;
}

int SdlAudio::ChannelOf(int voice) const {
    // 0 also marks channels without a voice, so searching for it would find an idle one.
    if (voice == 0) return -1;
    const auto found = std::find(channelVoices_.begin(), channelVoices_.end(), voice);
    if (found == channelVoices_.end()) return -1;
    const int channel = static_cast<int>(found - channelVoices_.begin());
    // A paused channel still counts as playing, which lets SetPaused resume it.
    return mix_.Playing(channel) != 0 ? channel : -1;
}

void SdlAudio::SetVolume(int voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) mix_.Volume(channel, MixVolume(volume));
}

void SdlAudio::SetPaused(int voice, bool paused) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    if (paused)
        mix_.Pause(channel);
    else
        mix_.Resume(channel);
}

void SdlAudio::Stop(int voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        mix_.HaltChannel(channel);
        channelVoices_[static_cast<size_t>(channel)] = 0;
    }
}

}  // namespace ll
