/*
 * Runs a course's card from the offer through study to completion. CheckButton reads the study and
 * chooses the state, and SetState switches the badges, button, progress bar and figures when that
 * state changes. Past is final: once there, CheckButton returns at once. The ad button has its own
 * check, CheckAd, which CheckButton does not call, so it must be run separately when ad
 * availability changes. Taps on the card and on the main button both end in OnTap, which opens the
 * detail panel.
 */
#include "views/catalogue/StudyFormLittle.h"

#include <algorithm>
#include <string>

#include "catalogue/Availability.h"
#include "catalogue/ItemsController.h"
#include "catalogue/Study.h"
#include "foundation/F.h"
#include "core/Player.h"
#include "monetisation/RateUsController.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "monetisation/AdsController.h"
#include "shell/LocalizatedText.h"
#include "foundation/LocalizationController.h"
#include "shell/ShellWidgets.h"
#include "shell/Theme.h"
#include "views/catalogue/ItemFormBig.h"

namespace ll {
namespace {

using namespace Theme;

// The least fill of the bar of a course under way, so that one just begun still shows a little: 0
// of 12 months gives 0.15, while 3 of 12 gives its true 0.25.
constexpr float MinBar = 0.15F;
// The list position (from 0) from which a finished course asks for a rating.
constexpr int RateUsFromPosition = 3;

}  // namespace

StudyFormLittle& StudyFormLittle::Build(Object& list, Study& study) {
    CatalogueCard card = CatalogueCard::Build(list, study.CommonKey(), study.isPremium ? "card_choose" : "card_study", [] {});
    auto& self = card.root->AddComponent<StudyFormLittle>();
    self.study = &study;
    card.root->rect.size.y = Height;
    card.buttonAction->AddListener([&self] { self.OnTap(); });
    card.picture->picture = study.sprite;
    card.name->GetObject().AddComponent<LocalizatedText>(study.NameKey());
    card.description->GetObject().AddComponent<LocalizatedText>(study.DescriptionKey());
    card.description->GetObject().rect.size.y = 120;
    card.priceObject->SetActive(false);
    card.getText->GetObject().AddComponent<LocalizatedText>("card_owned");
    card.getObject->SetActive(false);
    card.monthly->SetText(F::GetString(study.costMonth));
    // Moves the fee one step left; the months copy this rectangle below and step back right,
    // landing where the fee stood. The copy must therefore come after this line.
    card.monthlyObject->rect.position.x -= CatalogueCard::FigureStep;
    card.monthlyObject->SetActive(!study.isPremium);

    // The months still to study, beside the fee.
    Object& months = card.root->AddChild("Months");
    months.rect = card.monthlyObject->rect;
    months.rect.position.x += CatalogueCard::FigureStep;
    Widgets::Picture(months, "Icon", "emoji:⏳").GetObject().rect.Pin({0, 0.5F}, {0, 0}, {44, 44});
    self.monthsText = &Widgets::Text(months, "Value", "", Type::Caption, Colors::Text, Align::Left, true);
    self.monthsText->GetObject().rect.Pin({0, 0.5F}, {52, 2}, {CatalogueCard::FigureWidth - 52, 56});
    self.monthsObject = &months;

    // The course's progress, along the card's foot.
    Image& track = Widgets::Box(*card.root, "Progress", Colors::BarTrack, Radius::Pill);
    track.GetObject().rect.anchorMin = {0, 1};
    track.GetObject().rect.anchorMax = {1, 1};
    track.GetObject().rect.pivot = {0.5F, 1};
    track.GetObject().rect.position = {0, -Space::S};
    track.GetObject().rect.size = {-Space::M * 2, 12};
    Image& fill = Widgets::Box(track.GetObject(), "Fill", Colors::Secondary, Radius::Pill);
    fill.GetObject().rect.Stretch();
    fill.fill = ImageFill::Horizontal;
    self.bar = &fill;

    // Above the main button, the ad that finishes the course sooner.
    for (Object* action : {&card.button->GetObject(), card.currentBadge, card.pastBadge}) action->rect.position.y = 60;
    Button& ad = Widgets::IconButton(*card.root, "AdButton", "emoji:📺", Colors::Accent, [&self] { self.ClickAd(); });
    ad.GetObject().rect.Pin({1, 0.5F}, {-Space::M, -78}, {CatalogueCard::ActionWidth, Size::TouchTarget});
    Widgets::KeyText(ad.GetObject(), "Label", "card_study_ad", Type::Small, Colors::Text, Align::Center, true)
        .GetObject()
        .rect.Stretch(Size::TouchTarget - Space::S, 0, Space::S, 0);
    Object& icon = *ad.GetObject().Find("Icon");
    icon.rect.Pin({0, 0.5F}, {Space::S, 0}, {56, 56});
    self.adButton = &ad.GetObject();
    // Hidden until CheckAd finds a reason to show it.
    ad.GetObject().SetActive(false);
    self.card = std::move(card);
    self.CheckButton();
    return self;
}

void StudyFormLittle::CheckButton() {
    if (CurrentFormState == FormState::Past) return;
    if (study->isPremium) {
        card.unavailableMark->SetActive(false);
        card.availableMark->SetActive(true);
        monthsObject->SetActive(false);
        // A premium course has no months to study: an exp of -1 means it is still on offer,
        // anything else that it is done.
        SetState(study->exp == -1 ? FormState::Future : FormState::Past);
        return;
    }
    if (study->IsComplited()) {
        SetState(FormState::Past);
        return;
    }
    // exp can be below zero, and without the floor that would add a month: for a course of 12
    // months, -1 leaves 12 and 5 leaves 7.
    const int left = study->startMonth - std::max(study->exp, 0);
    if (left != monthsShown_) {
        monthsShown_ = left;
        monthsText->SetText(F::GetMonthText(left));
    }
    if (ItemsController::CheckStudy(study, false)) {
        // The floor of 1 under the course's length avoids a division by zero.
        bar->fillAmount = std::max(MinBar, static_cast<float>(study->exp) / static_cast<float>(std::max(1, study->startMonth)));
        SetState(FormState::Active);
        return;
    }
    bar->fillAmount = 0.0F;
    SetState(FormState::Future);
    // Asked on each check, not only on a change of state, because a waiting course can become
    // available or unavailable while it stays in Future.
    const Availability answer = Availability::Of(*study);
    card.ShowReason(answer, 0, study->costMonth);
    const bool available = answer.Usable();
    card.availableMark->SetActive(available);
    card.unavailableMark->SetActive(!available);
    card.SetButtonActive(available);
}

void StudyFormLittle::SetState(FormState state) {
    // An unchanged state ends here, so the steps below, the rating prompt among them, run once per
    // change and not on each check.
    if (state == CurrentFormState) return;
    CurrentFormState = state;
    // Only a course not yet begun has a reason to show; the empty answer replaces what an earlier
    // check left.
    if (state != FormState::Future) card.ShowReason(Availability{});
    if (state == FormState::Past && needDisableOnComplite) GetObject().SetActive(false);
    card.getObject->SetActive(state == FormState::Future && study->isPremium);
    card.button->GetObject().SetActive(state == FormState::Future);
    card.currentBadge->SetActive(state == FormState::Active);
    card.pastBadge->SetActive(state == FormState::Past);
    monthsObject->SetActive(state != FormState::Past && !study->isPremium);
    // The fill's parent is the track, so the whole bar comes and goes, not just its coloured part.
    bar->GetObject().Parent()->SetActive(state == FormState::Active);
    card.SetFaded(state == FormState::Past);
    if (state == FormState::Past) adButton->SetActive(false);
    // A player who has finished a few courses is asked for a rating; the prompt keeps its own limits.
    if (state == FormState::Past && GetObject().SiblingIndex() >= RateUsFromPosition) RateUsController::Instance().Open();
}

void StudyFormLittle::CheckAd() {
    const bool unfinished = CurrentFormState != FormState::Past && !study->isPremium;
    // forceAdButton shows the button even with no ad ready, and ClickAd then takes its other
    // branch. Finished and premium courses do not get it in either case.
    adButton->SetActive(unfinished && (forceAdButton || AdsController::IsAdAvailable()));
}

void StudyFormLittle::ClickAd() {
    if (AdsController::IsAdAvailable()) {
        AdsController::ShowAd(AdSource::Study, study);
    } else {
        // The tutorial's way: the course counts as done and the next settlement completes it.
        study->exp = study->startMonth;
    }
    // The study may have changed above, so the state is settled first; CheckAd depends on it.
    CheckButton();
    CheckAd();
}

void StudyFormLittle::OnTap() {
    // A finished course has nothing left to choose, so its card does not open the panel.
    if (study->IsComplited()) return;
    if (ItemFormBig* panel = ItemFormBig::TryInstance()) panel->Show(*this);
}

}  // namespace ll
