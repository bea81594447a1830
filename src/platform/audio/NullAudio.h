#pragma once
#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace ll {

// Plays nothing but keeps what it was asked, so headless runs and tests see which
// clips play at what volume. Clip lengths come from the files' headers.
class NullAudio : public AudioDevice {
public:
    struct Voice {
        std::string clip;
        float volume;
        bool loop;
        bool paused;
    };

    float ClipLength(const std::string& clip) override;
    int Play(const std::string& clip, float volume, bool loop) override;
    void SetVolume(int voice, float volume) override;
    void SetPaused(int voice, bool paused) override;
    void Stop(int voice) override;

    // A silent device cannot tell when a clip ends, so it remembers only this many of the latest
    // one-shots; loops stay until stopped. A long headless run then does not fill its memory.
    static constexpr size_t RememberedOneShots = 32;

    // Voices started and not stopped (of the one-shots, the latest ones).
    const std::map<int, Voice>& Voices() const { return voices_; }
    int PlayCount() const { return nextVoice_ - 1; }

    // Every clip started since the last call, oldest first, as a player would have heard them (the
    // volume each started at). Only the latest RememberedPlays are kept between calls.
    struct Played {
        std::string clip;
        float volume;
        bool loop;
    };
    static constexpr size_t RememberedPlays = 256;
    std::vector<Played> TakePlayed();

private:
    std::unordered_map<std::string, float> lengths_;
    std::map<int, Voice> voices_;
    std::deque<int> oneShots_;
    std::deque<Played> played_;
    int nextVoice_ = 1;
};

}  // namespace ll
