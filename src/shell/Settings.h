#pragma once
#include <vector>

#include "engine/Singleton.h"
#include "shell/LuckyType.h"
#include "shell/SoundClip.h"

namespace ll {

class AudioSource;
class Image;
class Object;
class Toggle;

// The settings window (sound, music and notification switches, the languages, the way back
// to the menu) and the game's sound player: every effect and the music go through it.
// One for the whole run: it survives scene loads and a later one destroys itself.
class Settings : public Singleton<Settings> {
public:
    static constexpr const char* TypeName = "Settings";
    static constexpr const char* KEY_IsSoundOn = "IsSoundOn";
    static constexpr const char* KEY_IsMusicOn = "IsMusicOn";
    static constexpr const char* KEY_IsNotificationOn = "IsNotificationOn";

    // Scene references.
    Object* window = nullptr;
    Object* inputBlocker = nullptr;
    Object* menuGroup = nullptr;
    Object* gameGroup = nullptr;
    Toggle* notificationToggle = nullptr;
    Toggle* soundToggle = nullptr;
    Toggle* musicToggle = nullptr;
    Image* languageRU = nullptr;
    Image* languageEN = nullptr;
    Toggle* CheatToggle = nullptr;
    AudioSource* musicSource = nullptr;
    AudioSource* soundSource = nullptr;

    // Clips.
    SoundClip music1, clipBack, clipNoReward, clipSmallReward, clipMediumReward, clipBigReward, MoneySpendClip,
        ChipClip, ApplauseClip, BadClip, GoodClip, OpenPointClip, RouletteRotateClip, RouletteStopClip;
    std::vector<SoundClip> ParrotClips;
    // The clips of data/sounds.json; a missing file raises one line naming it.
    void LoadClips();

    static inline bool IsSoundOn = true;
    static inline bool IsMusicOn = true;
    static inline bool IsNotificationOn = true;
    // A testing switch that doubles the clock's speed; never stored.
    static inline bool IsCheat = false;

    void ShowSetting(bool calledFromMenu);
    void HideSetting();
    void ClickBack() { HideSetting(); }
    void ClickMenu();
    bool IsShown() const;
    void OnClickSound();
    void OnClickMusic();
    void OnClickNotification();
    void ClickLanguageRU();
    void ClickLanguageEN();
    void ClickCheat();

    // The sound player.
    static void SoundBack(const SoundClip* clip = nullptr, float volume = 1.0F);
    static void PlayClip(const SoundClip& clip, float volume = 1.0F);
    static void MoneySpendSound();
    static void ChipSound();
    static void ApplauseSound();
    static void GoodSound(float volume = 1.0F);
    static void BadSound();
    static void OpenPointSound();
    // Returns the clip's length in seconds.
    static float RouletteRotateSound();
    static void RouletteStopSound();
    static void PlayParrot();
    static void PlayLucky(LuckyType luckyType);
    static void SetMusicPause(bool pause);

protected:
    void OnSetMeInstance() override;
    void OnFindOtherInstance() override;
    void Start() override;
    void OnApplicationQuit() override;

private:
    // Plays one of the player's own clips; nothing when there is no player.
    static void PlayOwn(SoundClip Settings::*clip, float volume = 1.0F);
    void ApplyMusic(bool on);
    void ApplySound(bool on);
    void ApplyNotification(bool on);
    void ShowLanguage(bool english);
    void ReturnToMenu(bool evenInMenu);
    Sequence ReturningToMenu();

    bool calledFromMenu_ = true;
};

}  // namespace ll
