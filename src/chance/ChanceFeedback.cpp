/*
 * Passes the requests of the two games on to the sound, notice, analytics and ad modules. It keeps
 * no state, and decides only whether a clip exists and whether the character is old enough.
 */
#include "chance/ChanceFeedback.h"

#include "engine/StringFormat.h"
#include "engine/audio/AudioSource.h"
#include "core/Player.h"
#include "foundation/F.h"
#include "foundation/LocalizationController.h"
#include "foundation/Notices.h"
#include "foundation/RunSwitches.h"
#include "foundation/Sounds.h"
#include "monetisation/AdsController.h"
#include "publisher/AnalyticsAdapter.h"

namespace ll::ChanceFeedback {

void Lucky(LuckyType luck) { Sounds::PlayLucky(luck); }
void Back() { Sounds::SoundBack(nullptr, 1.0F); }
void Chip() { Sounds::ChipSound(); }
float RouletteRotate() { return Sounds::RouletteRotateSound(); }
void RouletteStop() { Sounds::RouletteStopSound(); }
void Clip(const SoundClip& clip, float volume) { Sounds::PlayClip(clip, volume); }
// A clip with an empty name counts as no clip, and the audio source is not asked about it.
float ClipSeconds(const SoundClip& clip) { return clip.name.empty() ? 0.0F : AudioSource::ClipLength(clip.name); }
void Notice(const std::string& key, int age) { Notices::Show(Format(LocalizationController::GetText(key), age), false); }
void RouletteViewed() { AnalyticsAdapter::LogContentView(ContentId::Roulette); }
void SlotViewed() { AnalyticsAdapter::LogContentView(ContentId::Slots); }
// The limit is inclusive: with minAge 18, a character of 18 years gets in. The ages are compared
// only when the switch is off.
bool OldEnough(int minAge) { return RunSwitches::IsCheat || F::GetYears(Player::DateBirth(), Player::DateCurrent()) >= minAge; }
void BonusAd(AdSource source) { AdsController::ShowAd(source); }

}  // namespace ll::ChanceFeedback
