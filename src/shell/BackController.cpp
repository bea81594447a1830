/*
 * Raises the closing events in Step order, or just two for the tutor.
 */
#include "shell/BackController.h"

namespace ll {

void BackController::OpenSubTab() {
    for (auto& closing : closing_) closing.Raise();
}

void BackController::TutorHardBack() {
    Closing(Step::ShopItemView).Raise();
    Closing(Step::Shop).Raise();
}

}  // namespace ll
