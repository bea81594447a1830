/*
 * Builds the silent NullAudio as fallback; the caller owns it.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/NullAudio.h"

namespace ll {
std::unique_ptr<AudioDevice> AudioDevice::Fallback() { return std::make_unique<NullAudio>(); }

}  // namespace ll
