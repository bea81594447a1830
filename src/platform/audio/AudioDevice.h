#pragma once
#include <memory>
#include <string>

#include "platform/Installable.h"

namespace ll {

// Plays clips (see SoundFiles.h) on voices. A voice is a number the device gave; it
// stays valid until the clip ends or is stopped, and later calls with it do nothing.
class AudioDevice : public Installable<AudioDevice, AudioDevice> {
public:
    virtual ~AudioDevice() = default;

    // Seconds of the clip; raises std::runtime_error naming the file when it is missing.
    virtual float ClipLength(const std::string& clip) = 0;
    // Starts the clip at a volume of 0 … 1, looping forever when asked. Raises like ClipLength.
    virtual int Play(const std::string& clip, float volume, bool loop) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual void Stop(int voice) = 0;

    // The device in use is silent (and fine headless) until the window installs a real one.
    static std::unique_ptr<AudioDevice> Fallback();
};

}  // namespace ll
