#include "views/catalogue/WorkSectionController.h"

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "shell/Theme.h"

namespace ll {

void WorkSectionController::SetState(State state) {
    if (state != State::CurrentAdditional && state != state_ && parentContent != nullptr) {
        if (auto* scroll = parentContent->Parent()->GetComponent<ScrollView>()) scroll->ScrollToTop();
    }
    state_ = state;
    const bool shown = state != State::Old;
    GetObject().SetActive(shown);
    for (Object* member : members) member->SetActive(shown);
    if (chip == nullptr) return;
    // The ring tells where the career stands: teal where the player works, yellow the step after;
    // the fill is the strip's, which marks the section being read.
    const bool current = state == State::Current || state == State::CurrentAdditional;
    chip->outlineColor =
        current ? Theme::Colors::Secondary : (state == State::Next ? Theme::Colors::Accent : Theme::Colors::Outline);
    chip->outlineWidth = current || state == State::Next ? 8.0F : 3.0F;
}

void WorkSectionController::SetDescription(const std::string& text) {
    if (description == nullptr) return;
    description->SetText(text);
    // An empty text hides its label, so no blank line is left under the title.
    description->GetObject().SetActive(!text.empty());
}

void WorkSectionController::SetDescriptionAddition(const std::string& text) {
    if (descriptionAddition == nullptr) return;
    descriptionAddition->SetText(text);
    descriptionAddition->GetObject().SetActive(!text.empty());
}

}  // namespace ll
