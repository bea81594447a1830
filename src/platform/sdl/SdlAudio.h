#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioDevice.h"

struct Mix_Chunk;

namespace ll {

struct SdlMixer;

// Plays clips through SDL_mixer (loaded on first use): each clip is decoded once and kept; every voice is a
// mixer channel, so effects overlap and the music loops on its own channel.
class SdlAudio : public AudioDevice {
public:
    // Nothing when the machine has no sound device; the game then stays silent.
    static std::unique_ptr<SdlAudio> Open();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    float ClipLength(const std::string& clip) override;
    int Play(const std::string& clip, float volume, bool loop) override;
    void SetVolume(int voice, float volume) override;
    void SetPaused(int voice, bool paused) override;
    void Stop(int voice) override;

private:
    explicit SdlAudio(const SdlMixer& mix) : mix_(mix) {}
    Mix_Chunk* Chunk(const std::string& clip);
    // The mixer channel still playing this voice, or -1.
    int ChannelOf(int voice) const;

    const SdlMixer& mix_;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::vector<int> channelVoices_;  // which voice each channel plays now
    int nextVoice_ = 1;
    int frequency_ = 0;
    int bytesPerSecond_ = 0;
};

}  // namespace ll
