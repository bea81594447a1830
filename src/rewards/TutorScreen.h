#pragma once
#include <string>

#include "platform/Installable.h"

namespace ll {

struct Tutor;

// What the tutorial needs of the screen: the states of the panels it waits for, and its own layer (the
// dimming with its hole, the tap catchers, the guide figure and the slot hint). The view implements it.
class TutorScreen {
public:
    virtual ~TutorScreen() = default;

    virtual bool IsAnyPanelOpen() const = 0;
    virtual bool IsSubTabShowing() const = 0;
    virtual bool IsSubTabHiding() const = 0;
    virtual bool IsBigPanelShowing() const = 0;

    virtual void ShowLayer(bool shown) = 0;
    virtual void ShowLightDim(bool shown) = 0;
    // Places the hole and the catchers of the step and fades the dimming in.
    virtual void ShowStep(const Tutor& step) = 0;
    virtual void HideTap() = 0;
    virtual void ClearDim() = 0;
    virtual void ShowMan(bool shown) = 0;
    virtual void ShowSlotHint(const std::string& text) = 0;
    virtual void HideSlotHint() = 0;
    virtual void ShowGoalsButton(bool enabled) = 0;
    // The shop and its offer view, which cover the first step of food.
    virtual void CloseShop() = 0;
    // The step's tap action.
    virtual void RunAction(const Tutor& step) = 0;
};

// The layer that shows the steps lends itself here while it is enabled; without one the steps stay
// invisible (and wait for nothing).
class TutorScreens : public Installable<TutorScreens, TutorScreen> {};

}  // namespace ll
