#pragma once
#include "engine/Component.h"

namespace ll {

class ImagePulsating;
class LocalizatedText;
class Object;

// The status bar's work boost button while no boost runs: it offers the work ad, and while
// that ad cools down it points to the shop instead, until the cooldown has passed.
class WorkAdButton : public Component {
public:
    Object* workHasAdGO = nullptr;
    Object* workNotAdGO = nullptr;
    LocalizatedText* caption = nullptr;
    // Blinks the ad picture for a moment whenever the ad becomes ready again.
    ImagePulsating* readyPulse = nullptr;

    static constexpr const char* ReadyKey = "AdSalaryValue1";
    static constexpr const char* CoolingKey = "Go shop";

protected:
    void OnEnable() override;
    void OnTap() override;
    bool IsInteractable() const override { return true; }

private:
    void ShowLook();
    void SetLook(bool ready);
    Sequence CoolDown();

    int coolDown_ = 0;
};

}  // namespace ll
