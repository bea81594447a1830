#include "views/catalogue/WorkButton.h"

#include "catalogue/ItemsController.h"
#include "engine/Object.h"
#include "foundation/EventManager.h"

namespace ll {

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
    for (Event<>* event :
         {&EventManager::HealthChanged, &EventManager::MoodChanged, &EventManager::MoneyChanged, &EventManager::ClothChanged,
          &EventManager::CarChanged, &EventManager::HomeChanged, &EventManager::FoodChanged, &EventManager::FamilyChanged,
          &EventManager::WorkChanged, &EventManager::StudyChanged}) {
        Listen(*event, [this] { Refresh(); });
    }
}

}  // namespace ll
