/*
 * Swaps a description label for grey stripes and back. Build makes all the stripes once, in a
 * hidden sibling holding a copy of the label's rect. SetReadable then toggles the two objects and
 * shows as many stripes as the text's measured height calls for.
 */
#include "views/catalogue/DescriptionPlaceholder.h"

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/ShellWidgets.h"
#include "shell/Theme.h"

namespace ll {

void DescriptionPlaceholder::Build(Label& description, float width) {
    description_ = &description;
    width_ = width;
    Object& box = description.GetObject();
    holder_ = &box.Parent()->AddChild(box.Name() + "Hidden");
    holder_->rect = box.rect;
    // A line per text line: the heights below which the text takes that many lines.
    const float line = description.fontSize * description.lineSpacing * 1.2F;
    // The limits lie halfway between whole line counts, so small measuring differences do not
    // change the result. With font size 30 and spacing 1 a line is 36 and the first limits are 54
    // and 90; a height of 72 gives two lines.
    heightFor2 = line * 1.5F;
    heightFor3 = line * 2.5F;
    heightFor4 = line * 3.5F;
    heightFor5 = line * 4.5F;
    const float bar = description.fontSize * 0.55F;
    for (int i = 0; i < MaxLines; ++i) {
        Image& stripe = Widgets::Box(*holder_, "Line" + std::to_string(i + 1), Theme::Colors::Outline, Theme::Radius::Pill);
        // Ragged ends read as text rather than as a bar.
        const float width = i % 2 == 0 ? 0.92F : 0.7F;
        stripe.GetObject().rect.anchorMin = {0, 0};
        stripe.GetObject().rect.anchorMax = {width, 0};
        stripe.GetObject().rect.pivot = {0, 0};
        // Centres the stripe in its line: with a line of 36 and a bar of 16.5, the first starts at
        // 9.75 and the second at 45.75.
        stripe.GetObject().rect.position = {0, static_cast<float>(i) * line + (line - bar) * 0.5F};
        stripe.GetObject().rect.size = {0, bar};
        lines_[static_cast<size_t>(i)] = &stripe.GetObject();
    }
    holder_->SetActive(false);
}

int DescriptionPlaceholder::LinesFor(float height) const {
    if (height <= heightFor2) return 1;
    if (height <= heightFor3) return 2;
    if (height <= heightFor4) return 3;
    if (height <= heightFor5) return 4;
    return 5;
}

// Does nothing before Build. The height is measured at each hiding, so the label's text must be
// set before this call.
void DescriptionPlaceholder::SetReadable(bool readable) {
    if (description_ == nullptr) return;
    description_->GetObject().SetActive(readable);
    holder_->SetActive(!readable);
    if (readable) return;
    const int shown = LinesFor(description_->PreferredHeight(width_));
    for (int i = 0; i < MaxLines; ++i) lines_[static_cast<size_t>(i)]->SetActive(i < shown);
}

}  // namespace ll
