/*
 * Shows a quick boost and lets the player use it. Build lays the button and the cooldown bar on
 * the same spot, and Check decides which of the two is seen, along with the strength, price and
 * reason. ClickUse spends the boost through ItemsController and runs Check again, so the card
 * follows the result at once. The last strength and day count drawn are remembered, and their
 * texts are rewritten only on a change.
 */
#include "views/catalogue/QuickFormLittle.h"

#include <cmath>
#include <string>

#include "catalogue/Availability.h"
#include "catalogue/ItemsController.h"
#include "catalogue/Quick.h"
#include "foundation/F.h"
#include "core/Player.h"
#include "engine/Object.h"
#include "engine/StringFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/LocalizatedText.h"
#include "shell/ShellWidgets.h"
#include "shell/Theme.h"
#include "views/catalogue/RisingIcon.h"

namespace ll {
namespace {

using namespace Theme;

}  // namespace

QuickFormLittle& QuickFormLittle::Build(Object& list, Quick& quick) {
    CatalogueCard card = CatalogueCard::Build(list, "Quick" + quick.CommonKey(), "card_use", [] {});
    auto& self = card.root->AddComponent<QuickFormLittle>();
    self.quick = &quick;
    card.buttonAction->AddListener([&self] { self.ClickUse(); });
    card.picture->picture = quick.sprite;
    card.name->GetObject().AddComponent<LocalizatedText>(quick.NameKey());
    card.description->GetObject().SetActive(false);
    card.getObject->SetActive(false);
    card.monthlyObject->SetActive(false);
    card.price->SetText(F::GetString(quick.cost));

    // What it gives: the statistic's picture and the strength.
    Object& strength = card.root->AddChild("Strength");
    // The monthly figure is hidden on this card, so the strength takes over its place.
    strength.rect = card.monthlyObject->rect;
    self.statIcon = &Widgets::Picture(strength, "Icon", quick.isHealth ? "emoji:❤️" : "emoji:😊");
    self.statIcon->GetObject().rect.Pin({0, 0.5F}, {0, 0}, {44, 44});
    self.strengthText = &Widgets::Text(strength, "Value", "", Type::Caption,
                                       quick.isHealth ? Colors::Health : Colors::PrimaryDark, Align::Left, true);
    self.strengthText->GetObject().rect.Pin({0, 0.5F}, {52, 2}, {168, 56});

    // While it cools down: the days left over a bar, where the button stands.
    Image& wait = Widgets::Box(*card.root, "Cooldown", Colors::BarTrack, Radius::Pill);
    wait.GetObject().rect = card.button->GetObject().rect;
    Image& fill = Widgets::Box(wait.GetObject(), "Fill", Colors::Outline, Radius::Pill);
    fill.GetObject().rect.Stretch();
    fill.fill = ImageFill::Horizontal;
    self.cooldownBar = &fill;
    self.cooldownText = &Widgets::Text(wait.GetObject(), "Value", "", Type::Caption, Colors::TextMuted, Align::Center, true);
    self.cooldownText->GetObject().rect.Stretch(Space::S, 0, Space::S, 0);
    self.cooldown = &wait.GetObject();
    card.availableMark->SetActive(false);
    card.unavailableMark->SetActive(false);
    card.buttonLabel->GetObject().rect.Stretch(Space::S, 0, Space::S, 0);
    // Check reads self.card and the bar and text pointers, so it may run only once all of them are
    // set.
    self.card = std::move(card);
    self.Check();
    return self;
}

void QuickFormLittle::Check() {
    // What it would give is shown even while a better job is needed: that is why the player wants it.
    // The strength is kept in hundredths, so a change of job level redraws it and nothing else does.
    const int strength = static_cast<int>(std::lround(quick->GetEffectValue() * 100.0F));
    // The shown value starts at -1, so even a strength of 0 is written on the first check.
    if (strength != strengthShown_) {
        strengthShown_ = strength;
        strengthText->SetText("+" + ToText(quick->GetEffectValue()) + "%");
    }
    const Availability answer = Availability::Of(*quick);
    card.ShowReason(answer, quick->cost);
    const bool ready = answer.why != Availability::Why::Cooldown;
    // Bar and button share one rectangle, so exactly one of them is on.
    cooldown->SetActive(!ready);
    card.button->GetObject().SetActive(ready);
    card.priceObject->SetActive(ready);
    if (!ready) {
        const double left = (quick->dateLastUse.AddDays(quick->cooldown) - Player::DateCurrent()).TotalDays();
        // With a cooldown of 10 days and 3.5 left, the bar stands at 0.65 and grows towards 1 as
        // the wait ends. The floor of 1 keeps a zero cooldown from dividing by zero.
        cooldownBar->fillAmount = static_cast<float>(1.0 - left / std::max(1, quick->cooldown));
        const int days = static_cast<int>(left);
        if (days != daysShown_) {
            daysShown_ = days;
            // The fraction was cut off above, so one is added to count the day under way: 3.5 days
            // left reads as 4.
            cooldownText->SetText(F::GetDayText(days + 1));
        }
        return;
    }
    const bool usable = answer.Usable();
    card.SetButtonActive(usable);
    card.priceObject->rect.alpha = usable ? 1.0F : 0.7F;
}

void QuickFormLittle::ClickUse() {
    // The icon rises only when the boost was really used, but Check follows either way.
    if (ItemsController::UseQuick(*quick)) RisingIcon::Play(*statIcon);
    Check();
}

}  // namespace ll
