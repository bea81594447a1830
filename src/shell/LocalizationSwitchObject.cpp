/*
 * Shows the English object and hides the Russian one, on enabling and again at each language
 * change; Refresh does not look at which language was chosen.
 */
#include "shell/LocalizationSwitchObject.h"

#include "engine/Object.h"
#include "foundation/LocalizationController.h"

namespace ll {

void LocalizationSwitchObject::Refresh() {
    if (EnGO != nullptr) EnGO->SetActive(true);
    if (RuGO != nullptr) RuGO->SetActive(false);
}

void LocalizationSwitchObject::OnEnable() {
    Listen(LocalizationController::LanguageChanged, [this] { Refresh(); });
    LocalizationController::Instance();
    Refresh();
}

}  // namespace ll
