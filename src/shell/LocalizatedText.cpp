/*
 * Keeps a label in step with a dictionary key. Enabling, starting, a language change and a new key
 * all end in Refresh, which writes only when there is a label, a loaded dictionary and a non-empty
 * text.
 */
#include "shell/LocalizatedText.h"

#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "foundation/LocalizationController.h"

namespace ll {

void LocalizatedText::SetText(const std::string& newKey) {
    key = newKey;
    Refresh();
}

void LocalizatedText::Refresh() {
    Label* label = TextLabel();
    // Before any dictionary exists the scene's own text is the best there is.
    if (label == nullptr || !LocalizationController::Loaded()) return;
    std::string text = LocalizationController::GetText(key);
    if (!text.empty()) label->SetText(std::move(text));
}

Label* LocalizatedText::TextLabel() {
    // A failed search is not remembered, so a label added later is still found.
    if (label_ == nullptr) label_ = GetObject().GetComponent<Label>();
    return label_;
}

RectTransform& LocalizatedText::TextRect() { return GetObject().rect; }

void LocalizatedText::OnEnable() {
    // Listening starts before the controller is touched, so a change raised from then on is heard.
    Listen(LocalizationController::LanguageChanged, [this] { Refresh(); });
    LocalizationController::Instance();
    Refresh();
}

void LocalizatedText::Start() { Refresh(); }

}  // namespace ll
