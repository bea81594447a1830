/*
 * Shows the badge while the next job can be afforded, switching it only when the answer changes.
 * Job changes reach Refresh from Awake on; the stats and possessions that affordability may rest
 * on are listened to anew at each enabling.
 */
#include "views/catalogue/WorkButton.h"

#include "catalogue/ItemsController.h"
#include "core/Player.h"
#include "engine/Object.h"

namespace ll {

// A held side job decides alone: at the end of its chain the result is null and the badge goes
// out, without falling back to the main job.
const Work* WorkButton::NextWork() {
    if (const Work* side = ItemsController::CurrentWorkAdditional()) return side->nextWork;
    if (const Work* work = ItemsController::CurrentWork()) return work->nextWork;
    const auto* controller = ItemsController::TryInstance();
    return controller != nullptr && !controller->Works.empty() ? controller->Works.front() : nullptr;
}

void WorkButton::Refresh() {
    if (notification == nullptr) return;
    const Work* next = NextWork();
    const bool shown = next != nullptr && next->GetIsAffordable();
    if (notification->ActiveSelf() != shown) notification->SetActive(shown);
}

void WorkButton::Awake() {
    workChanged_ = ItemsController::WorkChanged.Join([this] { Refresh(); });
}

void WorkButton::OnEnable() {
    for (Event<>* event : {&Player::HealthChanged, &Player::MoodChanged, &Player::MoneyChanged, &ItemsController::ClothChanged,
                           &ItemsController::CarChanged, &ItemsController::HomeChanged, &ItemsController::FoodChanged,
                           &ItemsController::FamilyChanged, &ItemsController::StudyChanged}) {
        Listen(*event, [this] { Refresh(); });
    }
}

}  // namespace ll
