/*
 * Holds the process-wide device in a function-local static that starts out silent, so Current()
 * has something to return before any Install. Installing null brings the silent device back.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/NullAudio.h"

namespace ll {
namespace {
std::unique_ptr<AudioDevice>& Installed() {
    static std::unique_ptr<AudioDevice> device = std::make_unique<NullAudio>();
    return device;
}
}  // namespace

void AudioDevice::Install(std::unique_ptr<AudioDevice> device) {
    Installed() = device ? std::move(device) : std::make_unique<NullAudio>();
}

AudioDevice& AudioDevice::Current() { return *Installed(); }

}  // namespace ll
