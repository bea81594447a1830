/*
 * Switches the work ad button between a ready and a cooling look. Being enabled or a completed
 * work ad leads to ShowLook, which sets the ready look at once or starts CoolDown to wait for it.
 */
#include "views/monetisation/WorkAdButton.h"

#include "engine/Object.h"
#include "monetisation/AdsController.h"
#include "platform/DeviceClock.h"
#include "shell/LocalizatedText.h"
#include "views/core/ImagePulsating.h"

namespace ll {

void WorkAdButton::OnEnable() {
    Listen(AdsController::OnAdCompleted, [this](AdSource source) {
        if (source == AdSource::Work) ShowLook();
    });
    ShowLook();
}

void WorkAdButton::OnTap() { AdsController::ShowWorkAd(); }

void WorkAdButton::ShowLook() {
    // An earlier wait is stopped first, or it would set the ready look in the middle of a newer
    // cooldown.
    StopSequence(coolDown_);
    if (AdsController::IsWorkAdReady()) {
        SetLook(true);
    } else {
        coolDown_ = StartSequence(CoolDown());
    }
}

void WorkAdButton::SetLook(bool ready) {
    if (workHasAdGO != nullptr) workHasAdGO->SetActive(ready);
    if (workNotAdGO != nullptr) workNotAdGO->SetActive(!ready);
    if (caption != nullptr) caption->SetText(ready ? ReadyKey : CoolingKey);
    if (ready && readyPulse != nullptr) {
        // Switched off and on again so that the pulse starts afresh even if it was already
        // enabled.
        readyPulse->SetEnabled(false);
        readyPulse->SetEnabled(true);
    }
}

Sequence WorkAdButton::CoolDown() {
    SetLook(false);
    const double left = (AdsController::WorkAdReadyAt() - Clock::Now()).TotalSeconds();
    co_await RealSeconds(static_cast<float>(left));
    SetLook(true);
}

}  // namespace ll
