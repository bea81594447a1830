#pragma once
#include <array>
#include <vector>

#include "engine/Singleton.h"
#include "foundation/Sounds.h"

namespace ll {

class AudioSource;
class Image;
class Object;
class Toggle;

// The settings window (sound, music and notification switches, the languages, the way back
// to the menu) and the game's sound player: every effect and the music go through it, by Sounds.
// One for the whole run: it survives scene loads and a later one destroys itself.
class Settings : public Singleton<Settings>, public SoundPlayer {
public:
    static constexpr const char* TypeName = "Settings";
    static constexpr const char* KEY_IsSoundOn = "IsSoundOn";
    static constexpr const char* KEY_IsMusicOn = "IsMusicOn";
    static constexpr const char* KEY_IsNotificationOn = "IsNotificationOn";
    // The text size in percent of the designed one; absent or unknown is 100.
    static constexpr const char* KEY_TextSize = "TextSize";
    static constexpr std::array<int, 3> TextSizes{100, 125, 150};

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
    // The text size buttons, in the order of TextSizes.
    std::array<Image*, 3> textSizeButtons{};
    AudioSource* musicSource = nullptr;
    AudioSource* soundSource = nullptr;

    // Clips.
    SoundClip music1, clipBack, clipNoReward, clipSmallReward, clipMediumReward, clipBigReward, MoneySpendClip, ChipClip,
        ApplauseClip, BadClip, GoodClip, OpenPointClip, RouletteRotateClip, RouletteStopClip;
    std::vector<SoundClip> ParrotClips;
    // The clips of data/sounds.json; a missing file raises one line naming it.
    void LoadClips();

    static inline bool IsSoundOn = true;
    static inline bool IsMusicOn = true;
    static inline bool IsNotificationOn = true;
    static inline int TextSizePercent = 100;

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
    // Lays every screen out again at the text size, and keeps it.
    void ClickTextSize(int percent);

    // The sound player.
    void SoundBack(const SoundClip* clip, float volume) override;
    void PlayClip(const SoundClip& clip, float volume) override;
    void MoneySpendSound() override;
    void ChipSound() override;
    void ApplauseSound() override;
    void GoodSound(float volume) override;
    void BadSound() override;
    void OpenPointSound() override;
    float RouletteRotateSound() override;
    void RouletteStopSound() override;
    void PlayParrot() override;
    void PlayLucky(LuckyType luckyType) override;
    void SetMusicPause(bool pause) override;

protected:
    void OnSetMeInstance() override;
    void OnFindOtherInstance() override;
    void Start() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void ApplyMusic(bool on);
    void ApplySound(bool on);
    void ApplyNotification(bool on);
    void ShowLanguage(bool english);
    void ApplyTextSize(int percent);
    void ReturnToMenu(bool evenInMenu);
    Sequence ReturningToMenu();

    Sounds::Lease sounds_;  // the claimed instance plays the game's sounds until it goes
    bool calledFromMenu_ = true;
    // Set on the way back to the menu: the life's slot stops being current once its scene is gone.
    bool leavingLife_ = false;
};

}  // namespace ll
