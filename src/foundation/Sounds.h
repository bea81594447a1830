#pragma once
#include "foundation/LuckyType.h"
#include "foundation/SoundClip.h"

namespace ll {

// What plays the game's sounds. The settings window is the one player; rules reach it
// through Sounds, so they make a sound without knowing any screen.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void SoundBack(const SoundClip* clip, float volume) = 0;
    virtual void PlayClip(const SoundClip& clip, float volume) = 0;
    virtual void MoneySpendSound() = 0;
    virtual void ChipSound() = 0;
    virtual void ApplauseSound() = 0;
    virtual void GoodSound(float volume) = 0;
    virtual void BadSound() = 0;
    virtual void OpenPointSound() = 0;
    // Returns the clip's length in seconds.
    virtual float RouletteRotateSound() = 0;
    virtual void RouletteStopSound() = 0;
    virtual void PlayParrot() = 0;
    virtual void PlayLucky(LuckyType luckyType) = 0;
    virtual void SetMusicPause(bool pause) = 0;
};

// The sounds of the game. With no player installed every call is silent.
class Sounds {
public:
    static void Install(SoundPlayer* player) { player_ = player; }
    // Uninstalls the player only if it is still the installed one.
    static void Uninstall(const SoundPlayer* player) {
        if (player_ == player) player_ = nullptr;
    }

    static void SoundBack(const SoundClip* clip = nullptr, float volume = 1.0F) {
        if (player_ != nullptr) player_->SoundBack(clip, volume);
    }
    static void PlayClip(const SoundClip& clip, float volume = 1.0F) {
        if (player_ != nullptr) player_->PlayClip(clip, volume);
    }
    static void MoneySpendSound() {
        if (player_ != nullptr) player_->MoneySpendSound();
    }
    static void ChipSound() {
        if (player_ != nullptr) player_->ChipSound();
    }
    static void ApplauseSound() {
        if (player_ != nullptr) player_->ApplauseSound();
    }
    static void GoodSound(float volume = 1.0F) {
        if (player_ != nullptr) player_->GoodSound(volume);
    }
    static void BadSound() {
        if (player_ != nullptr) player_->BadSound();
    }
    static void OpenPointSound() {
        if (player_ != nullptr) player_->OpenPointSound();
    }
    static float RouletteRotateSound() { return player_ != nullptr ? player_->RouletteRotateSound() : 0.0F; }
    static void RouletteStopSound() {
        if (player_ != nullptr) player_->RouletteStopSound();
    }
    static void PlayParrot() {
        if (player_ != nullptr) player_->PlayParrot();
    }
    static void PlayLucky(LuckyType luckyType) {
        if (player_ != nullptr) player_->PlayLucky(luckyType);
    }
    static void SetMusicPause(bool pause) {
        if (player_ != nullptr) player_->SetMusicPause(pause);
    }

private:
    static inline SoundPlayer* player_ = nullptr;
};

}  // namespace ll
