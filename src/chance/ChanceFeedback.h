#pragma once
#include <string>

#include "foundation/AdSource.h"
#include "foundation/LuckyType.h"

namespace ll {

struct SoundClip;

// What the two games make heard and seen outside their own screens: sounds, the pop-up
// message and the content-view report. Kept in one place so the rules reach the players'
// ears and the outside services through one door.
namespace ChanceFeedback {

void Lucky(LuckyType luck);
void Back();
void Chip();
// Plays the wheel's rolling sound once and returns how long it lasts.
float RouletteRotate();
void RouletteStop();
void Clip(const SoundClip& clip, float volume);
// A clip's length in seconds; 0 for no clip.
float ClipSeconds(const SoundClip& clip);
// The pop-up message with the text of a dictionary key, its placeholder filled with an age.
void Notice(const std::string& key, int age);
void RouletteViewed();
// Whether a game that opens at minAge is open to the character: by age, or always with the testing switch.
bool OldEnough(int minAge);
// Asks the ad gate for the rewarded ad that earns bonus spins.
void BonusAd(AdSource source);
void SlotViewed();

}  // namespace ChanceFeedback
}  // namespace ll
