/*
 * Slides the registered panels by their offsets when the full view goes on and back to their
 * recorded places when it goes off.
 */
#include "views/phone/MainVisualFeature.h"

#include "engine/Object.h"
#include "engine/ui/Tween.h"
#include "views/phone/MessageController.h"

namespace ll {

void MainVisualFeature::SetActive(bool isActive) {
    if (isActive == isActive_) return;
    isActive_ = isActive;
    StopAllSequences();
    // Targets come from these stored places, not from where a panel is now, so an interrupted
    // slide doesn't drift: a panel resting at y 100 with offset 300 goes to 400 and returns to
    // 100.
    if (isActive && restingPositions_.size() != panels.size()) {
        restingPositions_.clear();
        for (const Panel& panel : panels) restingPositions_.push_back(panel.object->rect.position);
    }
    for (size_t i = 0; i < panels.size() && i < restingPositions_.size(); ++i) {
        const Vec2 target = isActive ? restingPositions_[i] + panels[i].offset : restingPositions_[i];
        StartSequence(MoveTo(*panels[i].object, target, slideSeconds));
    }
}

// CloseMessage also closes a visible parrot bubble, so one tap can clear both.
void MainVisualFeature::ClickMainView() {
    if (MessageController::IsActive()) {
        MessageController::CloseMessage();
    } else if (MessageController::IsActiveParrot()) {
        MessageController::CloseMessageParrot();
    } else {
        Instance().Switch();
    }
}

}  // namespace ll
