/*
 * Plays one main clip and any number of overlapping one-shots through the current AudioDevice,
 * keeping the voice number of each. Voice 0 means no sound. The device is not asked when a sound
 * ends: Play and PlayOneShot store the clip length, and Update counts it down and drops what has
 * run out.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/Time.h"
#include "platform/audio/AudioDevice.h"

namespace ll {

// At volume 0.5 a scale of 1.5 gives 0.75; at volume 1 it is capped to 1.
float AudioSource::ShotVolume(float scale) const { return std::min(1.0F, volume_ * scale); }

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0F, 1.0F);
    AudioDevice& device = AudioDevice::Current();
    if (main_.voice != 0) device.SetVolume(main_.voice, volume_);
    for (const Playing& shot : oneShots_) device.SetVolume(shot.voice, ShotVolume(shot.scale));
}

void AudioSource::Play() {
    Stop();
    if (clip.empty()) return;
    AudioDevice& device = AudioDevice::Current();
    main_ = {device.Play(clip, volume_, loop), 1.0F, device.ClipLength(clip)};
    // Update goes by this copy, so changing loop during playback has no effect until the next
    // Play.
    mainLoops_ = loop;
    paused_ = false;
}

void AudioSource::PlayOneShot(const std::string& oneShot, float volumeScale) {
    if (oneShot.empty()) return;
    AudioDevice& device = AudioDevice::Current();
    const float scale = std::max(0.0F, volumeScale);
    const int voice = device.Play(oneShot, ShotVolume(scale), false);
    // The scale is kept so that SetVolume can work out the shot's volume again.
    if (voice != 0) oneShots_.push_back({voice, scale, device.ClipLength(oneShot)});
}

void AudioSource::Stop() {
    if (main_.voice != 0) AudioDevice::Current().Stop(main_.voice);
    main_ = {};
    paused_ = false;
}

void AudioSource::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (main_.voice != 0) AudioDevice::Current().SetPaused(main_.voice, paused);
}

bool AudioSource::IsPlaying() const { return main_.voice != 0 && !paused_; }

float AudioSource::ClipLength(const std::string& clip) { return AudioDevice::Current().ClipLength(clip); }

void AudioSource::Update() {
    const float dt = Time::unscaledDeltaTime;
    // A paused clip keeps its remaining time; one-shots below count down regardless.
    if (main_.voice != 0 && !paused_ && !mainLoops_) {
        main_.left -= dt;
        if (main_.left <= 0.0F) Stop();
    }
    for (Playing& shot : oneShots_) shot.left -= dt;
    std::erase_if(oneShots_, [](const Playing& shot) { return shot.left <= 0.0F; });
}

void AudioSource::OnDisable() {
    Stop();
    // Stop leaves one-shots sounding, so they are silenced here before their voice numbers are
    // forgotten.
    for (const Playing& shot : oneShots_) AudioDevice::Current().Stop(shot.voice);
    oneShots_.clear();
}

}  // namespace ll
