/*
 * Draws one requirement line: a picture, a label, a value and a mark for met or unmet. One of the
 * Set methods for item, study, work or stat stores text keys or a ready value, and Localize turns
 * them into the words on screen. Because the keys are kept, a language change can redraw the line
 * without asking for its subject again. SetComplete is separate and touches only the marks and the
 * outline.
 */
#include "views/catalogue/RequirementForm.h"

#include <array>

#include "catalogue/Item.h"
#include "catalogue/Study.h"
#include "catalogue/Work.h"
#include "foundation/F.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/LocalizationController.h"
#include "shell/ShellWidgets.h"
#include "shell/Theme.h"

namespace ll {
namespace {

using namespace Theme;

// The text key and picture of one kind of requirement. The tables below are indexed by the enum's
// number, so their rows must keep the enum's order.
struct CategoryLook {
    const char* key;
    const char* picture;
};
// By ItemType, cloth to parrot.
constexpr std::array<CategoryLook, 8> Categories{{{"shell_category_clothes", "emoji:👕"},
                                                  {"shell_category_cars", "emoji:🚗"},
                                                  {"shell_category_homes", "emoji:🏡"},
                                                  {"shell_category_food", "emoji:🍔"},
                                                  {"shell_category_family", "emoji:💑"},
                                                  {"shell_category_pets", "emoji:🐈"},
                                                  {"shell_category_pets", "emoji:🐕"},
                                                  {"shell_category_pets", "emoji:🦜"}}};
// By Stat: health, mood, money.
constexpr std::array<CategoryLook, 3> Stats{
    {{"shell_category_health", "emoji:❤️"}, {"shell_category_mood", "emoji:😊"}, {"panel_need_money", "emoji:💰"}}};

}  // namespace

RequirementForm& RequirementForm::Build(Object& parent) {
    Image& box = Widgets::Box(parent, "Requirement", Colors::SurfaceAlt, Radius::Medium);
    Object& line = box.GetObject();
    line.rect.size = {Width, Height};
    box.outlineWidth = 2.0F;
    box.outlineColor = Colors::Outline;
    auto& form = line.AddComponent<RequirementForm>();
    form.categoryPicture = &Widgets::Picture(line, "Picture", "");
    form.categoryPicture->GetObject().rect.Pin({0, 0.5F}, {Space::S, 0}, {64, 64});
    form.categoryLabel = &Widgets::Text(line, "Category", "", Type::Small, Colors::TextMuted, Align::Left);
    // The text starts at 96, past the picture, and leaves 72 at the right for the mark: 460 - 96 -
    // 72 gives a width of 292.
    form.categoryLabel->GetObject().rect.Pin({0, 0}, {96, 10}, {Width - 96 - 72, 44});
    form.valueText = &Widgets::Text(line, "Value", "", Type::Caption, Colors::Text, Align::Left, true);
    form.valueText->GetObject().rect.Pin({0, 1}, {96, -10}, {Width - 96 - 72, 52});
    form.completeMark = &Widgets::Picture(line, "Complete", "emoji:✅").GetObject();
    form.completeMark->rect.Pin({1, 0.5F}, {-Space::S, 0}, {52, 52});
    // Both marks sit on the same spot and neither is hidden here, so SetComplete has to be called
    // to leave one showing.
    form.incompleteMark = &Widgets::Picture(line, "Incomplete", "emoji:❌").GetObject();
    form.incompleteMark->rect.Pin({1, 0.5F}, {-Space::S, 0}, {52, 52});
    return form;
}

void RequirementForm::OnEnable() {
    Listen(LocalizationController::LanguageChanged, [this] { Localize(); });
}

void RequirementForm::Localize() {
    categoryLabel->SetText(LocalizationController::GetText(labelKey_));
    // Months win over a key, and a key over the plain text. Zero is a real month count, which is
    // why "not a job line" is -1.
    if (months_ >= 0) {
        valueText->SetText(F::GetMonthText(months_));
    } else if (!valueKey_.empty()) {
        valueText->SetText(LocalizationController::GetText(valueKey_));
    } else {
        valueText->SetText(valueTextOwn_);
    }
}

void RequirementForm::SetItem(const Item& item) {
    // at() throws for a type beyond the table, so a new item type needs a row of its own.
    const CategoryLook& look = Categories.at(static_cast<size_t>(item.itemType));
    categoryPicture->picture = look.picture;
    labelKey_ = look.key;
    valueKey_ = item.NameKey();
    Localize();
}

void RequirementForm::SetStudy(const Study& study) {
    categoryPicture->picture = "emoji:🎓";
    labelKey_ = "Study";
    valueKey_ = study.NameKey();
    Localize();
}

void RequirementForm::SetWork(const Work& work, int months) {
    categoryPicture->picture = "emoji:💼";
    // Here the job's name is the label, and the value is the number of months in it.
    labelKey_ = work.NameKey();
    months_ = months;
    Localize();
}

void RequirementForm::SetStat(Stat stat, int value) {
    const CategoryLook& look = Stats.at(static_cast<size_t>(stat));
    categoryPicture->picture = look.picture;
    labelKey_ = look.key;
    // A number has no key, so valueKey_ stays empty and Localize writes this text as it is.
    valueTextOwn_ = F::GetString(value);
    Localize();
}

void RequirementForm::SetComplete(bool complete) {
    completeMark->SetActive(complete);
    incompleteMark->SetActive(!complete);
    // The Image is the box that Build put this component on, so its outline can be reached from
    // here.
    GetObject().GetComponent<Image>()->outlineColor = complete ? Colors::Success.WithAlpha(0.5F) : Colors::Outline;
}

}  // namespace ll
