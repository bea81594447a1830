#pragma once
#include <array>

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "rewards/TutorScreen.h"

namespace ll {

class GoalsPanel;
class Image;
class Label;
struct TurorRT;

// The tutorial's own layer over the game: the screen dimmed around a hole over the control to tap, the
// pulsing highlight, the catchers that take the player's taps, the guide figure and the slot hint.
class TutorLayer : public Component, public TutorScreen {
public:
    Object* layer = nullptr;
    Object* lightDim = nullptr;
    std::array<Image*, 4> Images{};  // the dimming around the hole: above, below, left, right
    Object* tapObject = nullptr;     // the highlight over the hole
    Object* fullTransparent = nullptr;
    Object* part = nullptr;
    Object* man = nullptr;
    Object* slotHint = nullptr;
    Label* slotHintText = nullptr;
    GoalsPanel* goals = nullptr;
    float maxA = 0.7F;
    float maxT = 0.3F;

    bool IsAnyPanelOpen() const override;
    bool IsSubTabShowing() const override;
    bool IsSubTabHiding() const override;
    bool IsBigPanelShowing() const override;
    void ShowLayer(bool shown) override;
    void ShowLightDim(bool shown) override;
    void ShowStep(const Tutor& step) override;
    void HideTap() override;
    void ClearDim() override;
    void ShowMan(bool shown) override;
    void ShowSlotHint(const std::string& text) override;
    void HideSlotHint() override;
    void ShowGoalsButton(bool enabled) override;
    void RunAction(const Tutor& step) override;
    void CloseShop() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The control under the hole may still be sliding into place: the hole follows it.
    void Update() override;

private:
    // The rectangle on the screen a placement names; the whole screen when its object is not on screen.
    Rect Resolve(const TurorRT& placement, Object*& target) const;
    void PlaceHole(Rect hole);
    void PlaceSlotHint(Rect hole);
    // Shows the guide where it hides no control, no title and not the hole; else hides it.
    void PlaceMan(Rect hole);
    // Whether a place on the screen lies over a control (or a title, when asked) the player would
    // reach or read but for the dimming.
    bool CoversAControl(const Rect& place, bool orTitle) const;
    Sequence FadeIn();
    static Rect AroundOf(const Object& target);
    int fading_ = -1;
    Object* target_ = nullptr;      // the control under the hole while a step shows
    Object* partTarget_ = nullptr;  // and the one under the partial catcher
    Rect placed_{};
    bool manWanted_ = true;
    TutorScreens::Lease lease_;
};

// Builds the layer above the game and the reward panels, below the message bubbles.
void BuildTutorLayer(Object& sceneRoot, GoalsPanel& goals);

}  // namespace ll
