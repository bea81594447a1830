#include "chance/ChanceFeedback.h"

#include "engine/Log.h"
#include "engine/StringFormat.h"
#include "engine/audio/AudioSource.h"
#include "phone/MessageController.h"
#include "publisher/AnalyticsAdapter.h"
#include "shell/LocalizationController.h"
#include "shell/Settings.h"

namespace ll::ChanceFeedback {

void Lucky(LuckyType luck) { Settings::PlayLucky(luck); }
void Back() { Settings::SoundBack(nullptr, 1.0F); }
void Chip() { Settings::ChipSound(); }
float RouletteRotate() { return Settings::RouletteRotateSound(); }
void RouletteStop() { Settings::RouletteStopSound(); }
void Clip(const SoundClip& clip, float volume) { Settings::PlayClip(clip, volume); }
float ClipSeconds(const SoundClip& clip) { return clip.name.empty() ? 0.0F : AudioSource::ClipLength(clip.name); }
void Notice(const std::string& key, int age) { MessageController::ShowMessage(Format(LocalizationController::GetText(key), age), false); }
void RouletteViewed() { AnalyticsAdapter::LogContentView(ContentId::Roulette); }
void SlotViewed() { AnalyticsAdapter::LogContentView(ContentId::Slots); }
bool CheatOn() { return Settings::IsCheat; }
void BonusAd(AdSource source) { Log::Warning(std::string("No ad gate for ") + std::string(ToString(source)) + " yet"); }

}  // namespace ll::ChanceFeedback
