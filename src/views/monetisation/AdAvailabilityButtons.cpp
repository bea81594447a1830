/*
 * Applies the current ad availability to two lists of widgets, once on enabling and again on each
 * change event.
 */
#include "views/monetisation/AdAvailabilityButtons.h"

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "monetisation/AdsController.h"

namespace ll {

void AdAvailabilityButtons::OnEnable() {
    Listen(AdsController::AdAvailabilityChanged, [this] { Apply(); });
    Apply();
}

void AdAvailabilityButtons::Apply() {
    const bool available = AdsController::IsAdAvailable();
    for (Object* object : hideIfNoAds) {
        // Null entries are skipped, and objects already in the right state are left alone.
        if (object != nullptr && object->ActiveSelf() != available) object->SetActive(available);
    }
    for (Button* button : disableIfNoAds) {
        if (button == nullptr) continue;
        button->interactable = available;
        // Overwrites the button's alpha, so another fade on the same rect would be lost.
        button->GetObject().rect.alpha = available ? 1.0F : disabledAlpha;
    }
}

}  // namespace ll
