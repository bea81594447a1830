#include "shell/Settings.h"

#include "core/TimeController.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/DesignerData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "platform/PreferencesStore.h"
#include "platform/RandomSource.h"
#include "saves/SaveManager.h"
#include "shell/LocalizationController.h"
#include "shell/SceneChangeManager.h"

namespace ll {
namespace {

constexpr Color Bright{1.0F, 1.0F, 1.0F, 1.0F};
constexpr Color Grey{0.6F, 0.6F, 0.6F, 1.0F};

bool LoadSwitch(const char* key) { return Prefs::GetInt(key, 1) != 0; }

void SetActive(Object* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

}  // namespace

void Settings::LoadClips() {
    const DataRecord sounds = DataRecord::LoadFile("data/sounds.json").Object("settings");
    for (auto [field, clip] : std::initializer_list<std::pair<const char*, SoundClip*>>{
             {"music1", &music1},
             {"clipBack", &clipBack},
             {"clipNoReward", &clipNoReward},
             {"clipSmallReward", &clipSmallReward},
             {"clipMediumReward", &clipMediumReward},
             {"clipBigReward", &clipBigReward},
             {"MoneySpendClip", &MoneySpendClip},
             {"ChipClip", &ChipClip},
             {"ApplauseClip", &ApplauseClip},
             {"BadClip", &BadClip},
             {"GoodClip", &GoodClip},
             {"OpenPointClip", &OpenPointClip},
             {"RouletteRotateClip", &RouletteRotateClip},
             {"RouletteStopClip", &RouletteStopClip}}) {
        *clip = SoundClip::Load(sounds.Object(field));
    }
    ParrotClips = SoundClip::LoadList(sounds, "ParrotClips");
}

void Settings::OnSetMeInstance() {
    IsSoundOn = LoadSwitch(KEY_IsSoundOn);
    IsMusicOn = LoadSwitch(KEY_IsMusicOn);
    IsNotificationOn = LoadSwitch(KEY_IsNotificationOn);
    if (soundToggle != nullptr) soundToggle->SetIsOnWithoutNotify(IsSoundOn);
    if (musicToggle != nullptr) musicToggle->SetIsOnWithoutNotify(IsMusicOn);
    if (notificationToggle != nullptr) notificationToggle->SetIsOnWithoutNotify(IsNotificationOn);
    ApplyMusic(IsMusicOn);
    ApplySound(IsSoundOn);
    ApplyNotification(IsNotificationOn);
    SetActive(inputBlocker, false);
    if (musicSource != nullptr) {
        musicSource->clip = music1.name;
        musicSource->loop = true;
        musicSource->Play();
    }
}

void Settings::OnFindOtherInstance() { GetObject().Destroy(); }

void Settings::Start() { ShowLanguage(LocalizationController::CurrentLanguage() == Language::en); }

void Settings::OnApplicationQuit() { SaveManager::SetCurrentSaveIndex(-1); }

void Settings::ApplyMusic(bool on) {
    IsMusicOn = on;
    Prefs::SetInt(KEY_IsMusicOn, on ? 1 : 0);
    if (musicSource != nullptr) musicSource->SetVolume(on ? music1.volume : 0.0F);
    SoundBack();
}

void Settings::ApplySound(bool on) {
    IsSoundOn = on;
    Prefs::SetInt(KEY_IsSoundOn, on ? 1 : 0);
    if (soundSource != nullptr) soundSource->SetVolume(on ? 1.0F : 0.0F);
    SoundBack();
}

void Settings::ApplyNotification(bool on) {
    IsNotificationOn = on;
    Prefs::SetInt(KEY_IsNotificationOn, on ? 1 : 0);
    SoundBack();
}

void Settings::OnClickSound() { ApplySound(soundToggle != nullptr ? soundToggle->IsOn() : !IsSoundOn); }
void Settings::OnClickMusic() { ApplyMusic(musicToggle != nullptr ? musicToggle->IsOn() : !IsMusicOn); }
void Settings::OnClickNotification() {
    ApplyNotification(notificationToggle != nullptr ? notificationToggle->IsOn() : !IsNotificationOn);
}
void Settings::ClickCheat() { IsCheat = CheatToggle != nullptr ? CheatToggle->IsOn() : !IsCheat; }

bool Settings::IsShown() const { return window != nullptr && window->ActiveSelf(); }

void Settings::ShowSetting(bool calledFromMenu) {
    calledFromMenu_ = calledFromMenu;
    const bool inMenu = Engine::Get().ActiveSceneName() == "Menu";
    SetActive(menuGroup, inMenu);
    SetActive(gameGroup, !inMenu);
    SetActive(window, true);
    if (!calledFromMenu) TimeController::SetSettings(true);
}

void Settings::HideSetting() {
    SetActive(window, false);
    if (!calledFromMenu_) TimeController::SetSettings(false);
}

void Settings::ClickMenu() { ReturnToMenu(false); }

void Settings::ReturnToMenu(bool evenInMenu) {
    if (Engine::Get().ActiveSceneName() == "Menu" && !evenInMenu) {
        HideSetting();
        return;
    }
    SetActive(inputBlocker, true);
    SaveManager::SetCurrentSaveIndex(-1);
    SceneChangeManager::OpenMenuMain();
    StartSequence(ReturningToMenu());
}

Sequence Settings::ReturningToMenu() {
    co_await Until([] { return !SceneChangeManager::IsBlindingNow(); });
    HideSetting();
    SetActive(inputBlocker, false);
}

void Settings::ShowLanguage(bool english) {
    if (languageEN != nullptr) languageEN->color = english ? Bright : Grey;
    if (languageRU != nullptr) languageRU->color = english ? Grey : Bright;
}

void Settings::ClickLanguageRU() {
    LocalizationController::SetCurrentLanguage(Language::ru);
    ShowLanguage(false);
    ReturnToMenu(true);
}

void Settings::ClickLanguageEN() {
    LocalizationController::SetCurrentLanguage(Language::en);
    ShowLanguage(true);
    ReturnToMenu(true);
}

// The sound player -----------------------------------------------------------------

void Settings::PlayClip(const SoundClip& clip, float volume) {
    Settings* self = TryInstance();
    if (self == nullptr || self->soundSource == nullptr || clip.name.empty()) return;
    self->soundSource->PlayOneShot(clip.name, volume * clip.volume);
}

void Settings::SoundBack(const SoundClip* clip, float volume) {
    Settings* self = TryInstance();
    if (self == nullptr) return;
    PlayClip(clip != nullptr ? *clip : self->clipBack, volume);
}

void Settings::PlayOwn(SoundClip Settings::*clip, float volume) {
    if (Settings* self = TryInstance()) PlayClip(self->*clip, volume);
}

void Settings::MoneySpendSound() { PlayOwn(&Settings::MoneySpendClip); }
void Settings::ChipSound() { PlayOwn(&Settings::ChipClip); }
void Settings::ApplauseSound() { PlayOwn(&Settings::ApplauseClip); }
void Settings::GoodSound(float volume) { PlayOwn(&Settings::GoodClip, volume); }
void Settings::BadSound() { PlayOwn(&Settings::BadClip); }
void Settings::OpenPointSound() { PlayOwn(&Settings::OpenPointClip); }

float Settings::RouletteRotateSound() {
    Settings* self = TryInstance();
    if (self == nullptr) return 0.0F;
    PlayClip(self->RouletteRotateClip, 0.7F);
    return self->RouletteRotateClip.name.empty() ? 0.0F : AudioSource::ClipLength(self->RouletteRotateClip.name);
}

void Settings::RouletteStopSound() { PlayOwn(&Settings::RouletteStopClip, 0.7F); }

void Settings::PlayParrot() {
    Settings* self = TryInstance();
    if (self == nullptr || self->ParrotClips.empty()) return;
    PlayClip(self->ParrotClips[static_cast<size_t>(Random::Range(0, static_cast<int>(self->ParrotClips.size())))]);
}

void Settings::PlayLucky(LuckyType luckyType) {
    switch (luckyType) {
        case LuckyType::No: PlayOwn(&Settings::clipNoReward); break;
        case LuckyType::Small: PlayOwn(&Settings::clipSmallReward); break;
        case LuckyType::Medium: PlayOwn(&Settings::clipMediumReward); break;
        case LuckyType::Big: PlayOwn(&Settings::clipBigReward); break;
    }
}

void Settings::SetMusicPause(bool pause) {
    Settings* self = TryInstance();
    if (self != nullptr && self->musicSource != nullptr) self->musicSource->SetPaused(pause);
}

}  // namespace ll
