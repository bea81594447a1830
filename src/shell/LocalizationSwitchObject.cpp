/*
 * Keeps one of two scene objects active according to the current language, both when the component
 * is enabled and whenever the language changes.
 */
#include "shell/LocalizationSwitchObject.h"

#include "engine/Object.h"
#include "foundation/LocalizationController.h"

namespace ll {

void LocalizationSwitchObject::Refresh() {
    // Any language but Russian shows the English object.
    const bool russian = LocalizationController::CurrentLanguage() == Language::ru;
    if (EnGO != nullptr) EnGO->SetActive(!russian);
    if (RuGO != nullptr) RuGO->SetActive(russian);
}

void LocalizationSwitchObject::OnEnable() {
    Listen(LocalizationController::LanguageChanged, [this] { Refresh(); });
    LocalizationController::Instance();
    Refresh();
}

}  // namespace ll
