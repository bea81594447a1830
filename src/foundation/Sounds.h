#pragma once
#include "foundation/LuckyType.h"
#include "foundation/SoundClip.h"
#include "platform/Installable.h"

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

// The sounds of the game: the settings window lends itself as the player. With none every call is silent.
class Sounds : public Installable<Sounds, SoundPlayer> {
public:
    static void SoundBack(const SoundClip* clip = nullptr, float volume = 1.0F) {
        if (SoundPlayer* player = Installed()) player->SoundBack(clip, volume);
    }
    static void PlayClip(const SoundClip& clip, float volume = 1.0F) {
        if (SoundPlayer* player = Installed()) player->PlayClip(clip, volume);
    }
    static void MoneySpendSound() {
        if (SoundPlayer* player = Installed()) player->MoneySpendSound();
    }
    static void ChipSound() {
        if (SoundPlayer* player = Installed()) player->ChipSound();
    }
    static void ApplauseSound() {
        if (SoundPlayer* player = Installed()) player->ApplauseSound();
    }
    static void GoodSound(float volume = 1.0F) {
        if (SoundPlayer* player = Installed()) player->GoodSound(volume);
    }
    static void BadSound() {
        if (SoundPlayer* player = Installed()) player->BadSound();
    }
    static void OpenPointSound() {
        if (SoundPlayer* player = Installed()) player->OpenPointSound();
    }
    static float RouletteRotateSound() {
        SoundPlayer* player = Installed();
        return player != nullptr ? player->RouletteRotateSound() : 0.0F;
    }
    static void RouletteStopSound() {
        if (SoundPlayer* player = Installed()) player->RouletteStopSound();
    }
    static void PlayParrot() {
        if (SoundPlayer* player = Installed()) player->PlayParrot();
    }
    static void PlayLucky(LuckyType luckyType) {
        if (SoundPlayer* player = Installed()) player->PlayLucky(luckyType);
    }
    static void SetMusicPause(bool pause) {
        if (SoundPlayer* player = Installed()) player->SetMusicPause(pause);
    }
};

}  // namespace ll
