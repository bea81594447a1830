/*
 * Does an audio device's bookkeeping without sound: Play checks the file, records a voice and a
 * history entry, and hands out the next number. The two records are trimmed separately, so a clip
 * can leave one and stay in the other.
 */
#include "platform/audio/NullAudio.h"

#include "platform/audio/SoundFiles.h"

namespace ll {

float NullAudio::ClipLength(const std::string& clip) {
    if (const auto found = lengths_.find(clip); found != lengths_.end()) return found->second;
    const float length = SoundFiles::LengthOf(SoundFiles::Require(clip));
    // Reached only when the file was found and read, so a failed clip is looked up again next
    // time.
    lengths_.emplace(clip, length);
    return length;
}

int NullAudio::Play(const std::string& clip, float volume, bool loop) {
    ClipLength(clip);  // a missing file fails here as it would on a real device
    voices_[nextVoice_] = {clip, volume, loop, false};
    played_.push_back({clip, volume, loop});
    if (played_.size() > RememberedPlays) played_.pop_front();
    if (!loop) {
        oneShots_.push_back(nextVoice_);
        // The 33rd one-shot drops the first. That one may already have been stopped, in which case
        // the erase finds nothing and does no harm.
        if (oneShots_.size() > RememberedOneShots) {
            voices_.erase(oneShots_.front());
            oneShots_.pop_front();
        }
    }
    return nextVoice_++;
}

void NullAudio::SetVolume(int voice, float volume) {
    if (const auto found = voices_.find(voice); found != voices_.end()) found->second.volume = volume;
}

void NullAudio::SetPaused(int voice, bool paused) {
    if (const auto found = voices_.find(voice); found != voices_.end()) found->second.paused = paused;
}

void NullAudio::Stop(int voice) { voices_.erase(voice); }

std::vector<NullAudio::Played> NullAudio::TakePlayed() {
    std::vector<Played> taken(played_.begin(), played_.end());
    played_.clear();
    return taken;
}

}  // namespace ll
