#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

namespace ll {

// A place sounds come from. Play() plays its own clip (the music, looping when loop is
// set); PlayOneShot() lays short effects over whatever plays. Every sound of the source
// is heard at the source's volume times its own, so a volume of 0 silences them all.
// Time is real time: sounds do not slow with the game clock. Disabling stops everything.
class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(std::string clip, bool loop = false) : clip(std::move(clip)), loop(loop) {}

    std::string clip;
    bool loop = false;

    float Volume() const { return volume_; }
    void SetVolume(float volume);

    void Play();
    void PlayOneShot(const std::string& oneShot, float volumeScale = 1.0F);
    // Stops the source's own clip (one-shots finish on their own).
    void Stop();
    // Holds and resumes the source's own clip where it was (music under a video ad).
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }
    // Whether the source's own clip is sounding (a looping clip until stopped).
    bool IsPlaying() const;
    // Seconds of a clip; raises std::runtime_error naming the file when it is missing.
    static float ClipLength(const std::string& clip);

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct Playing {
        int voice = 0;
        float scale = 1.0F;
        float left = 0.0F;  // seconds until it ends, unless it loops
    };
    // What a one-shot plays at: the source's volume times its own, never past full.
    float ShotVolume(float scale) const;
    float volume_ = 1.0F;
    bool paused_ = false;
    Playing main_;
    bool mainLoops_ = false;
    std::vector<Playing> oneShots_;
};

}  // namespace ll
