/*
 * Builds a job's card and keeps it in step with the jobs held. CheckState sorts the job into
 * Active, Past or Future and, only when that changes, has ShowState switch the card's parts and
 * run the three narrower checks. Those checks can also be called alone when just a requirement,
 * the months worked or the boost has moved. They remember what was last shown, so repeated calls
 * leave the texts as they are.
 */
#include "views/catalogue/WorkFormLittle.h"

#include <algorithm>
#include <string>

#include "catalogue/Availability.h"
#include "catalogue/ItemsController.h"
#include "catalogue/Work.h"
#include "foundation/F.h"
#include "core/Player.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/ArtController.h"
#include "shell/LocalizatedText.h"
#include "foundation/LocalizationController.h"
#include "shell/ShellWidgets.h"
#include "shell/Theme.h"
#include "views/catalogue/ItemFormBig.h"
#include "views/catalogue/SliderCustom.h"

namespace ll {
namespace {

using namespace Theme;

// The boost doubles a side job, and a main job only while no side job is held.
bool DoubledByWorkTime(const Work& work) {
    return Player::IsWorkTime() && (work.isAdditional || ItemsController::CurrentWorkAdditional() == nullptr);
}

}  // namespace

WorkFormLittle& WorkFormLittle::Build(Object& list, Work& work) {
    // The card is given an empty action because the component that should answer the tap does not
    // exist yet; its listener is added as soon as it does.
    CatalogueCard card = CatalogueCard::Build(list, work.CommonKey(), "card_take", [] {});
    auto& self = card.root->AddComponent<WorkFormLittle>();
    self.work = &work;
    card.buttonAction->AddListener([&self] { self.OnTap(); });
    card.picture->picture = work.sprite;
    card.name->GetObject().AddComponent<LocalizatedText>(work.NameKey());
    card.description->GetObject().SetActive(false);
    card.getObject->SetActive(false);
    card.monthlyObject->SetActive(false);
    card.priceObject->Find("Icon")->GetComponent<Image>()->picture = "emoji:💵";
    card.SetPriceColor(Colors::Money);

    // The months worked, where a possession shows its description.
    Object& experience = card.root->AddChild("Experience");
    experience.rect = card.description->GetObject().rect;
    experience.rect.size.y = 76;
    Image& track = Widgets::Box(experience, "Track", Colors::BarTrack, Radius::Pill);
    track.GetObject().rect.Pin({0, 1}, {0, -4}, {CatalogueCard::ListWidth - 560.0F, Size::BarHeight});
    Image& fill = Widgets::Box(track.GetObject(), "Fill", Colors::Secondary, Radius::Pill);
    fill.GetObject().rect.Stretch();
    fill.fill = ImageFill::Horizontal;
    auto& slider = experience.AddComponent<SliderCustom>();
    slider.track = &track;
    slider.fill = &fill;
    self.slider = &slider;
    self.experienceText = &Widgets::Text(experience, "Months", "", Type::Small, Colors::TextMuted, Align::Left, true);
    self.experienceText->GetObject().rect.Pin({0, 0}, {0, 0}, {CatalogueCard::ListWidth - 560.0F, 40});
    self.experience = &experience;
    // Moved last, since the lines above still reach the widgets through the local card.
    self.card = std::move(card);
    return self;
}

// The held job is tested before CheckWork, so a job that satisfies both reads as Active, not Past.
// An unchanged state returns early, so a change in requirements, months or boost alone needs its
// own check called.
void WorkFormLittle::CheckState() {
    FormState state = FormState::Future;
    if (ItemsController::GetCurrentWork(work->isAdditional) == work) {
        state = FormState::Active;
    } else if (ItemsController::CheckWork(work, true)) {
        state = FormState::Past;
    }
    if (state == CurrentFormState) return;
    CurrentFormState = state;
    ShowState();
}

// CheckRequirement has to come before CheckSlider, which reads whether the reason is showing to
// decide if the months may take its place. Both marks are switched on for a future job here, and
// CheckRequirement then leaves just one of them.
void WorkFormLittle::ShowState() {
    const bool future = CurrentFormState == FormState::Future;
    card.button->GetObject().SetActive(future);
    card.availableMark->SetActive(future);
    card.unavailableMark->SetActive(future);
    card.currentBadge->SetActive(CurrentFormState == FormState::Active);
    card.pastBadge->SetActive(CurrentFormState == FormState::Past);
    card.SetFaded(CurrentFormState == FormState::Past);
    CheckRequirement();
    CheckSlider();
    CheckBuff();
}

// Past and active jobs pass an empty Availability, which replaces the answer of an earlier Future
// state. This method only hides the months; once a reason is gone, CheckSlider is what brings them
// back.
void WorkFormLittle::CheckRequirement() {
    const Availability answer = CurrentFormState == FormState::Future ? Availability::Of(*work) : Availability{};
    card.ShowReason(answer);
    // The reason stands where the months worked are shown.
    if (answer.Blocked()) experience->SetActive(false);
    if (CurrentFormState != FormState::Future) return;
    const bool available = answer.Usable();
    card.availableMark->SetActive(available);
    card.unavailableMark->SetActive(!available);
    card.SetButtonActive(available);
}

void WorkFormLittle::CheckSlider() {
    if (CurrentFormState == FormState::Past || card.reason->GetObject().ActiveSelf()) {
        experience->SetActive(false);
        return;
    }
    // A negative exp means there are no months to show, so the bar stays hidden.
    experience->SetActive(work->exp >= 0);
    if (work->exp < 0) return;
    // The look is set before the months are compared, because the state or the boost can change
    // while the months stay the same.
    slider->SetLook(CurrentFormState == FormState::Active
                        ? (DoubledByWorkTime(*work) ? SliderCustom::Look::Coffee : SliderCustom::Look::Active)
                        : SliderCustom::Look::Inactive);
    if (work->exp == monthsShown_) return;
    monthsShown_ = work->exp;
    experienceText->SetText(F::GetMonthText(work->exp));
    // With 3 months worked and 12 asked by the next job the bar stands at 0.25; with 1 month the
    // ratio of 0.08 is raised to 0.15. When no next job asks for experience, the bar is full from
    // the first month on and at the minimum before it.
    float value = work->exp > 0 ? 1.0F : MIN_ValueSlider;
    if (work->nextWork != nullptr && work->nextWork->requirement.neededWorkExp > 0) {
        value = std::max(MIN_ValueSlider,
                         static_cast<float>(work->exp) / static_cast<float>(work->nextWork->requirement.neededWorkExp));
    }
    slider->SetValue(value);
}

void WorkFormLittle::CheckBuff() {
    const bool doubled = CurrentFormState == FormState::Active && DoubledByWorkTime(*work);
    if (CurrentFormState == FormState::Active) {
        slider->SetLook(doubled ? SliderCustom::Look::Coffee : SliderCustom::Look::Active);
    }
    // boostShown_ starts at -1, which matches neither 0 nor 1, so the first call fills in the
    // salary and picture even for a job that is not doubled.
    if (static_cast<int>(doubled) == boostShown_) return;
    boostShown_ = doubled ? 1 : 0;
    // The salary itself is not multiplied here; the prefix alone tells of the doubling.
    card.price->SetText(doubled ? "2x" + F::GetString(work->salary) : F::GetString(work->salary));
    const ArtController* art = ArtController::TryInstance();
    card.picture->picture = doubled && art != nullptr ? art->Cup : work->sprite;
}

void WorkFormLittle::OnTap() {
    if (ItemFormBig* panel = ItemFormBig::TryInstance()) panel->Show(*this);
}

}  // namespace ll
