/*
 * Keeps the player's switches for sound, music, notifications and text size, runs the settings
 * window and plays the game's sound effects. Start reads the stored choices and sends them through
 * the same Apply methods the click handlers use, so the fields and the audio sources change
 * together. The menu button and the language buttons lead to ReturnToMenu, which leaves the scene
 * through SceneChangeManager with input blocked meanwhile. The effects all pass through PlayClip,
 * which tolerates a missing source or clip.
 */
#include "shell/Settings.h"

#include <algorithm>
#include <utility>

#include "core/TimeController.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/DesignerData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/Toggle.h"
#include "foundation/LocalizationController.h"
#include "foundation/RunSwitches.h"
#include "foundation/SaveManager.h"
#include "platform/PreferencesStore.h"
#include "platform/RandomSource.h"
#include "shell/SceneChangeManager.h"
#include "shell/Theme.h"

namespace ll {
namespace {

constexpr Color Bright{1.0F, 1.0F, 1.0F, 1.0F};
constexpr Color Grey{0.6F, 0.6F, 0.6F, 1.0F};

// A switch that was never stored counts as on, since the default is 1.
bool LoadSwitch(const char* key) { return Prefs::GetInt(key, 1) != 0; }

// Lets the window code pass over parts the scene does not hold.
void SetActive(Object* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

}  // namespace

// Each row pairs a name in the sound data with the address of the field it fills, so a further
// single clip takes one more row. The parrot sounds are a list and are loaded apart.
void Settings::LoadClips() {
    const DataRecord sounds = DataRecord::LoadFile("data/sounds.json").Object("settings");
    for (auto [field, clip] :
         std::initializer_list<std::pair<const char*, SoundClip*>>{{"music1", &music1},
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

// The instance that is kept offers itself as the sound player; sounds_ holds the loan until
// OnDestroy gives it back.
void Settings::OnSetMeInstance() { sounds_ = Sounds::Lend(*this); }

// A second Settings removes its whole object and leaves the first in charge.
void Settings::OnFindOtherInstance() { GetObject().Destroy(); }

// The loan ends first, while this object is still whole, and then the base class does its own
// teardown. An override that skipped the base call would leave that part undone.
void Settings::OnDestroy() {
    sounds_.Reset();
    Singleton<Settings>::OnDestroy();
}

// On the first frame rather than when the instance is made: the start builds its scenes aside on a
// store of no consequence first, and the switches are the player's, read from the player's store.
void Settings::Start() {
    IsSoundOn = LoadSwitch(KEY_IsSoundOn);
    IsMusicOn = LoadSwitch(KEY_IsMusicOn);
    IsNotificationOn = LoadSwitch(KEY_IsNotificationOn);
    // The toggles are set without notification, so that showing the stored state does not count as
    // a click.
    if (soundToggle != nullptr) soundToggle->SetIsOnWithoutNotify(IsSoundOn);
    if (musicToggle != nullptr) musicToggle->SetIsOnWithoutNotify(IsMusicOn);
    if (notificationToggle != nullptr) notificationToggle->SetIsOnWithoutNotify(IsNotificationOn);
    ApplyMusic(IsMusicOn);
    ApplySound(IsSoundOn);
    ApplyNotification(IsNotificationOn);
    // The size is applied without being written back; only ClickTextSize stores it.
    ApplyTextSize(Prefs::GetInt(KEY_TextSize, 100));
    SetActive(inputBlocker, false);
    if (musicSource != nullptr) {
        musicSource->clip = music1.name;
        musicSource->loop = true;
        musicSource->Play();
    }
    ShowLanguage(LocalizationController::CurrentLanguage() == Language::en);
    // The exchange clears the flag as it reads it, so one departure through ReturnToMenu releases
    // the slot once, and scenes closed for other reasons leave the current slot alone.
    Listen(Engine::Get().SceneClosed, [this] {
        if (std::exchange(leavingLife_, false)) SaveManager::SetCurrentSaveIndex(-1);
    });
}

// Quitting releases the slot as well, without waiting for a scene to close.
void Settings::OnApplicationQuit() { SaveManager::SetCurrentSaveIndex(-1); }

// Switching music off sets the volume to 0 but does not stop the source, so the track plays on
// unheard and switching it on again only restores the clip's own volume.
void Settings::ApplyMusic(bool on) {
    IsMusicOn = on;
    Prefs::SetInt(KEY_IsMusicOn, on ? 1 : 0);
    if (musicSource != nullptr) musicSource->SetVolume(on ? music1.volume : 0.0F);
    SoundBack(nullptr, 1.0F);
}

// The volume changes before the confirming sound is played, so that sound already follows the new
// choice.
void Settings::ApplySound(bool on) {
    IsSoundOn = on;
    Prefs::SetInt(KEY_IsSoundOn, on ? 1 : 0);
    if (soundSource != nullptr) soundSource->SetVolume(on ? 1.0F : 0.0F);
    SoundBack(nullptr, 1.0F);
}

// Only records the choice; no reminder is scheduled or cancelled here.
void Settings::ApplyNotification(bool on) {
    IsNotificationOn = on;
    Prefs::SetInt(KEY_IsNotificationOn, on ? 1 : 0);
    SoundBack(nullptr, 1.0F);
}

// A toggle's own state is taken as the new value. Without a toggle in the scene, the current value
// is inverted instead, so the handlers for sound, music and notifications work either way.
void Settings::OnClickSound() { ApplySound(soundToggle != nullptr ? soundToggle->IsOn() : !IsSoundOn); }
void Settings::OnClickMusic() { ApplyMusic(musicToggle != nullptr ? musicToggle->IsOn() : !IsMusicOn); }
void Settings::OnClickNotification() {
    ApplyNotification(notificationToggle != nullptr ? notificationToggle->IsOn() : !IsNotificationOn);
}
// Unlike the other switches, this one writes no preference; it changes the run's flag alone.
void Settings::ClickCheat() { RunSwitches::IsCheat = CheatToggle != nullptr ? CheatToggle->IsOn() : !RunSwitches::IsCheat; }

void Settings::ClickTextSize(int percent) {
    ApplyTextSize(percent);
    // Stores the size ApplyTextSize settled on rather than the argument, so an unsupported
    // percentage is saved as 100.
    Prefs::SetInt(KEY_TextSize, TextSizePercent);
    SoundBack(nullptr, 1.0F);
}

void Settings::ApplyTextSize(int percent) {
    // A size that is not on the list, whether passed in or read from the store, falls back to 100,
    // which gives a scale of 1.0.
    if (std::find(TextSizes.begin(), TextSizes.end(), percent) == TextSizes.end()) percent = 100;
    TextSizePercent = percent;
    TextMeasurer::SetScale(static_cast<float>(percent) / 100.0F);
    // The chosen size is marked by its ring as well as its colour.
    for (size_t i = 0; i < TextSizes.size(); ++i) {
        // Buttons and sizes are matched by position, so textSizeButtons must have an entry for
        // each size and keep the same order; an entry may be null.
        Image* button = textSizeButtons[i];
        if (button == nullptr) continue;
        const bool chosen = TextSizes[i] == percent;
        button->color = chosen ? Theme::Colors::Secondary : Theme::Colors::SurfaceAlt;
        button->outlineWidth = chosen ? 6.0F : 0.0F;
        button->outlineColor = Theme::Colors::Text;
        if (auto* label = button->GetObject().GetComponentInChildren<Label>()) {
            label->color = chosen ? Theme::Colors::TextOnColor : Theme::Colors::Text;
        }
    }
}

bool Settings::IsShown() const { return window != nullptr && window->ActiveSelf(); }

// The active scene decides which group of controls is shown, while the argument decides whether
// the clock is told. The argument is remembered because HideSetting has to make the same decision.
void Settings::ShowSetting(bool calledFromMenu) {
    calledFromMenu_ = calledFromMenu;
    const bool inMenu = Engine::Get().ActiveSceneName() == "Menu";
    SetActive(menuGroup, inMenu);
    SetActive(gameGroup, !inMenu);
    ShowLanguage(LocalizationController::CurrentLanguage() == Language::en);
    SetActive(window, true);
    if (!calledFromMenu) TimeController::SetSettings(true);
}

void Settings::HideSetting() {
    SetActive(window, false);
    // Uses the flag from the last ShowSetting, so that the clock's setting is lifted only if
    // opening the window made it.
    if (!calledFromMenu_) TimeController::SetSettings(false);
}

void Settings::ClickMenu() { ReturnToMenu(false); }

// In the menu a plain return just closes the window. With evenInMenu the menu scene is loaded
// again even though it is already showing, which is what a language change asks for.
void Settings::ReturnToMenu(bool evenInMenu) {
    if (Engine::Get().ActiveSceneName() == "Menu" && !evenInMenu) {
        HideSetting();
        return;
    }
    SetActive(inputBlocker, true);
    // The life stays the current slot until its scene is gone: what it stores while the screen fades
    // out (a goal being collected, a month settling) is its own, and must not be lost to no slot.
    leavingLife_ = true;
    SceneChangeManager::OpenMenuMain();
    // Started after the passage has been requested, because it waits for the fade to black to end;
    // tested before that fade began, its condition would already hold.
    StartSequence(ReturningToMenu());
}

// Keeps the window and the input blocker up until the fade to black is over, so both go away
// behind the overlay. Without a SceneChangeManager no fade is reported and the wait ends at once.
Sequence Settings::ReturningToMenu() {
    co_await Until([] { return !SceneChangeManager::IsBlindingNow(); });
    HideSetting();
    SetActive(inputBlocker, false);
}

// Only marks the flags; choosing the language is left to the click handlers.
void Settings::ShowLanguage(bool english) {
    // A grey emoji flag hardly differs from a bright one, so the chosen flag's round button
    // also takes the accent colour.
    const auto mark = [](Image* flag, bool chosen) {
        if (flag == nullptr) return;
        flag->color = chosen ? Bright : Grey;
        // The round button is the image on the flag's parent. A flag with no parent, or with a
        // parent that has no image, is tinted alone.
        Image* button = flag->GetObject().Parent() != nullptr ? flag->GetObject().Parent()->GetComponent<Image>() : nullptr;
        if (button != nullptr) button->color = chosen ? Theme::Colors::Secondary : Theme::Colors::SurfaceAlt;
    };
    mark(languageEN, english);
    mark(languageRU, !english);
}

// The language is set before the return begins, so the menu is loaded with the new choice already
// in force.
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
    // A clip without a name is skipped silently. The asked volume multiplies the clip's own: 0.7
    // for a clip of 0.5 plays at 0.35.
    if (soundSource == nullptr || clip.name.empty()) return;
    soundSource->PlayOneShot(clip.name, volume * clip.volume);
}

// A null clip stands for clipBack, which is how the settings handlers ask for their confirming
// sound.
void Settings::SoundBack(const SoundClip* clip, float volume) { PlayClip(clip != nullptr ? *clip : clipBack, volume); }

void Settings::MoneySpendSound() { PlayClip(MoneySpendClip, 1.0F); }
void Settings::ChipSound() { PlayClip(ChipClip, 1.0F); }
void Settings::ApplauseSound() { PlayClip(ApplauseClip, 1.0F); }
void Settings::GoodSound(float volume) { PlayClip(GoodClip, volume); }
void Settings::BadSound() { PlayClip(BadClip, 1.0F); }
void Settings::OpenPointSound() { PlayClip(OpenPointClip, 1.0F); }

// Returns the clip's length, or 0 for a clip without a name. The length does not depend on whether
// there is a source to play it, so a caller gets the same value either way.
float Settings::RouletteRotateSound() {
    PlayClip(RouletteRotateClip, 0.7F);
    return RouletteRotateClip.name.empty() ? 0.0F : AudioSource::ClipLength(RouletteRotateClip.name);
}

void Settings::RouletteStopSound() { PlayClip(RouletteStopClip, 0.7F); }

void Settings::PlayParrot() {
    if (ParrotClips.empty()) return;
    // Relies on Range leaving out its upper bound: with 3 clips the index must be 0, 1 or 2. An
    // empty list has no valid index, hence the return above.
    PlayClip(ParrotClips[static_cast<size_t>(Random::Range(0, static_cast<int>(ParrotClips.size())))], 1.0F);
}

void Settings::PlayLucky(LuckyType luckyType) {
    switch (luckyType) {
        case LuckyType::No: PlayClip(clipNoReward, 1.0F); break;
        case LuckyType::Small: PlayClip(clipSmallReward, 1.0F); break;
        case LuckyType::Medium: PlayClip(clipMediumReward, 1.0F); break;
        case LuckyType::Big: PlayClip(clipBigReward, 1.0F); break;
    }
}

// Independent of the music switch: neither the volume nor the stored preference changes.
void Settings::SetMusicPause(bool pause) {
    if (musicSource != nullptr) musicSource->SetPaused(pause);
}

}  // namespace ll
