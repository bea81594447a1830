/*
 * Runs one possession card: fills it, places it against the current item of its category and
 * decides what a press does. Build sets the card up once; after that SetState picks past, active
 * or future by power, and ShowState and CheckButton redraw the badge, marks, reason and ad bar to
 * match. Until SetState has found a state it is Unknown, and CheckButton leaves the card as it
 * stands. The button goes through ClickButton, which may show an ad, while a tap on the card goes
 * straight to ClickCard.
 */
#include "views/catalogue/ItemFormLittle.h"

#include <string>

#include "catalogue/Availability.h"
#include "catalogue/Item.h"
#include "catalogue/ItemsController.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "monetisation/AdsController.h"
#include "shell/ShellWidgets.h"
#include "shell/Theme.h"
#include "views/catalogue/ItemFormBig.h"

namespace ll {
namespace {

using namespace Theme;

AdSource AdSourceOf(ItemType type) {
    switch (type) {
        case ItemType::Cat: return AdSource::Cat;
        case ItemType::Dog: return AdSource::Dog;
        default: return AdSource::Parrot;
    }
}

// As in AdSourceOf, a type other than cat or dog falls to the parrot, so both are meant for
// ad-gated items alone.
int AdsWatched(ItemType type) {
    switch (type) {
        case ItemType::Cat: return AdsController::CatAds();
        case ItemType::Dog: return AdsController::DogAds();
        default: return AdsController::ParrotAds();
    }
}

}  // namespace

ItemFormLittle& ItemFormLittle::Build(Object& list, Item& item) {
    CatalogueCard card = CatalogueCard::Build(list, item.CommonKey(), "card_choose", [] {});
    auto& self = card.root->AddComponent<ItemFormLittle>();
    self.item = &item;
    // Clearing the empty action given to the card above leaves ClickButton as the one thing a
    // press runs.
    card.buttonAction->RemoveAllListeners();
    card.buttonAction->AddListener([&self] { self.ClickButton(); });
    card.ShowItem(item, item.isPremium ? "card_owned" : "card_no_price");
    // An offer counts as owned: it is got, never paid for with money.
    const bool free = item.isPremium || item.Cost() == 0;
    card.priceObject->SetActive(!free);
    card.getObject->SetActive(free);
    card.monthlyObject->SetActive(!item.isPremium || item.costMonth > 0);
    // These objects exist only when the item is ad-gated at this moment. CheckButton relies on
    // them under the same test, so a card built ungated must stay ungated.
    if (self.IsAdGated()) {
        // Watching the ads earns the pet: the button carries their count.
        card.unavailableMark->GetComponent<Image>()->picture = "emoji:📺";
        Object& progress = card.button->GetObject().AddChild("AdProgress");
        progress.rect.Stretch(Space::L + Space::S + Space::XS, Space::M, Space::M, Space::M);
        Image& track = Widgets::Box(progress, "Track", Colors::TextOnColor.WithAlpha(0.35F), Radius::Pill);
        track.GetObject().rect.Stretch();
        Image& fill = Widgets::Box(progress, "Fill", Colors::TextOnColor.WithAlpha(0.6F), Radius::Pill);
        fill.GetObject().rect.Stretch();
        fill.fill = ImageFill::Horizontal;
        self.adBar = &fill;
        self.adText = &Widgets::Text(progress, "Value", "", Type::Caption, Colors::TextOnColor, Align::Center, true);
        self.adText->GetObject().rect.Stretch();
        self.adProgress = &progress;
    }
    // ShowState works through self.card, so the card has to be moved in first.
    self.card = std::move(card);
    self.ShowState();
    return self;
}

bool ItemFormLittle::IsAdGated() const { return item->ByAds && !item->isPremium; }

// A gated pet held back for another reason gives false, and ClickCard then treats it like any
// other item.
bool ItemFormLittle::AwaitsAds() const { return IsAdGated() && Availability::Of(*item).why == Availability::Why::Ads; }

bool ItemFormLittle::IsOutOfReachFamily() const {
    // A family grows a step at a time: the one it asks for first is a possession.
    return item->itemType == ItemType::Family && Availability::Of(*item).why == Availability::Why::Possession;
}

void ItemFormLittle::SetState(const Item* current) {
    FormState state = CurrentFormState;
    // For an item of power 3, a current item of power 2 gives Future and one of power 5 gives
    // Past. A different item of equal power matches no branch and leaves the state as it was.
    if (current == nullptr || current->power < item->power) {
        state = FormState::Future;
    } else if (current == item) {
        state = FormState::Active;
    } else if (current->power > item->power) {
        state = FormState::Past;
    }
    CurrentFormState = state;
    // A family already passed leaves the list altogether; any other outcome below switches the
    // card on again.
    if (state == FormState::Past && item->itemType == ItemType::Family) {
        GetObject().SetActive(false);
        return;
    }
    GetObject().SetActive(true);
    ShowState();
}

void ItemFormLittle::ShowState() {
    visible = item->isReached || item->isPremium || item->ByAds;
    card.hiddenDescription.SetReadable(visible || specialPlace);
    card.SetSilhouette(!visible);
    const bool active = CurrentFormState == FormState::Active;
    card.currentBadge->SetActive(active);
    card.button->GetObject().SetActive(!active);
    // The current item has no button to check, so the marks and ad bar are hidden here and
    // CheckButton is not reached.
    if (active) {
        card.ShowReason(Availability{Availability::Why::Current});
        if (adProgress != nullptr) adProgress->SetActive(false);
        card.availableMark->SetActive(false);
        card.unavailableMark->SetActive(false);
        return;
    }
    if (item->isPremium) card.getObject->SetActive(true);
    CheckButton();
}

void ItemFormLittle::CheckButton() {
    if (CurrentFormState == FormState::Active || CurrentFormState == FormState::Unknown) return;
    if (CurrentFormState == FormState::Past && item->itemType == ItemType::Family) return;
    const Availability answer = Availability::Of(*item);
    card.ShowReason(answer, item->Cost(), item->costMonth);
    const bool available = answer.Usable();
    if (IsAdGated()) {
        const int ads = AdsWatched(item->itemType);
        // Until the pet is earned the button shows the ads watched; then it is a button like any other.
        adProgress->SetActive(!available);
        card.buttonLabel->GetObject().SetActive(available);
        if (ads != adsShown_) {
            adsShown_ = ads;
            // With 4 ads needed, 3 watched fill 0.75 of the bar. The cap holds a higher count at a
            // full bar, though the text still shows the real number.
            adBar->fillAmount = std::min(1.0F, static_cast<float>(ads) / AdsNeeded);
            adText->SetText(std::to_string(ads) + "/" + std::to_string(AdsNeeded));
        }
    }
    card.availableMark->SetActive(available);
    card.unavailableMark->SetActive(!available);
    // An ad-gated card keeps its button active while unavailable, because pressing it is how the
    // next ad is started.
    card.SetButtonActive(available || IsAdGated());
}

void ItemFormLittle::ClickButton() {
    if (CurrentFormState == FormState::Future && AwaitsAds()) {
        AdsController::ShowAd(AdSourceOf(item->itemType));
        return;
    }
    ClickCard();
}

void ItemFormLittle::ClickCard() {
    // Stops a plain tap on a pet awaiting ads from opening the panel or buying; only the button,
    // in the Future state, leads to an ad.
    if (IsOutOfReachFamily() || AwaitsAds()) return;
    CheckButton();
    if (!_instantClick) {
        if (ItemFormBig* panel = ItemFormBig::TryInstance()) panel->Show(*this);
        return;
    }
    // An owned item is only made current, while any other has to go through the purchase.
    if (item->isPremium) {
        ItemsController::SetItem(item, true);
    } else {
        ItemsController::TryBuyItem(item);
    }
}

}  // namespace ll
