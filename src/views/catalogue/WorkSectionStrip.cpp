/*
 * Each frame compares the places of the visible headings with the scroll offset to find the
 * section being read, and recolours the chips only when that section changes.
 */
#include "views/catalogue/WorkSectionStrip.h"

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "shell/Theme.h"
#include "views/catalogue/WorkSectionController.h"

namespace ll {
namespace {

// A heading this close under the list's top already counts as the one being read.
constexpr float kReadingLine = 48.0F;

}  // namespace

void WorkSectionStrip::Update() {
    if (list == nullptr || sections.empty()) return;
    const float offset = list->Offset();
    int viewed = -1;
    for (size_t i = 0; i < sections.size(); ++i) {
        const Object& heading = sections[i]->GetObject();
        if (!heading.ActiveSelf()) continue;
        // The first visible section is taken wherever it stands; later ones replace it once they
        // pass the line. With headings at 0, 500 and 1200 and an offset of 460, the line is at 508
        // and the second is marked.
        if (viewed < 0 || Layout::PlacedTop(heading) <= offset + kReadingLine) viewed = static_cast<int>(i);
    }
    if (viewed != viewed_) Mark(viewed);
}

void WorkSectionStrip::Mark(int viewed) {
    viewed_ = viewed;
    for (size_t i = 0; i < sections.size(); ++i) {
        Image* chip = sections[i]->chip;
        if (chip == nullptr) continue;
        const bool shown = static_cast<int>(i) == viewed;
        chip->color = shown ? Theme::Colors::Primary : Theme::Colors::Surface;
        if (Object* number = chip->GetObject().Child("Number")) {
            number->GetComponent<Label>()->color = shown ? Theme::Colors::TextOnColor : Theme::Colors::Text;
        }
    }
}

}  // namespace ll
