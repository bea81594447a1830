#pragma once

namespace ll {

class Object;
class Button;
class HealthMoodSwitcher;

// The game scene's layer of the ad gate: the no-ads notice above every window, and the
// music's rest while an ad plays.
void BuildAdScreens(Object& sceneRoot);

// Turns a status bar pill into the work ad button: `caption` is its text, the two looks
// its pictures.
void MakeWorkAdButton(Object& pill, Object& caption, Object& hasAdLook, Object& notAdLook);

// The "+20" ad button of the health or mood panel: it asks for the ad of the statistic
// the switcher shows, and greys out while no ad is ready.
Button& HealthMoodAdButton(Object& parent, HealthMoodSwitcher& switcher);

}  // namespace ll
