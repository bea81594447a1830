/*
 * Fills and runs one detail panel that serves an item, a job or a course. Each Show sets one of
 * the three buffers, nulls the other two and starts Opening, which builds the requirement lines,
 * writes the texts and slides the card in. CheckButton works out state_, enabled_ and the marks
 * from that buffer and the player's figures, and runs again on game events and around a ClickGet.
 * RequirementBuffer ties building to checking, since both walk it in the same order. Opening and
 * Closing cancel each other, so a pending close can't clear what a new Show has set.
 */
#include "views/catalogue/ItemFormBig.h"

#include "catalogue/Availability.h"
#include "catalogue/Item.h"
#include "catalogue/ItemsController.h"
#include "catalogue/Study.h"
#include "catalogue/Work.h"
#include "foundation/F.h"
#include "core/Player.h"
#include "foundation/Sounds.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Tween.h"
#include "shell/BackController.h"
#include "shell/LocalizatedText.h"
#include "views/catalogue/AvailabilityText.h"
#include "foundation/Sounds.h"
#include "monetisation/AdsController.h"
#include "views/catalogue/ItemFormLittle.h"
#include "views/catalogue/RequirementForm.h"
#include "views/catalogue/StudyFormLittle.h"
#include "views/catalogue/WorkFormLittle.h"

namespace ll {
namespace {

// Y runs downwards, so the slide starts below the resting place and rises to restY_; 2400 is more
// than the card's height of 1680.
constexpr float OffScreen = 2400.0F;
constexpr float SlideSeconds = 0.2F;
constexpr const char* MonthlyCostIcon = "emoji:📆";
constexpr const char* SalaryIcon = "emoji:💵";

// Premium items of these types keep their figures row; for the other premium types Show hides it
// and leaves ownedMark.
bool HasMoneyFiguresWhenPremium(ItemType type) {
    return type == ItemType::Family || type == ItemType::Cat || type == ItemType::Dog;
}

}  // namespace

void ItemFormBig::Awake() {
    // Read before Opening first moves the content: taken afterwards it could be OffScreen itself,
    // and the slide would end where it began.
    if (content != nullptr) restY_ = content->rect.position.y;
    // The driving course opens the way to every car.
    const auto& studies = ItemsController::Instance().Studies;
    // Relies on that course standing first in Studies; with another record in front, every car
    // would ask for that one instead.
    if (!studies.empty()) requirementForCar.neededStudy = studies.front();
    // Opening a sub-tab, or changing tab, closes every window: this one among them.
    closers_ += BackController::Closing(BackController::Step::BigItemPanel).Join([this] { ClickClose(); });
    closers_ += ItemsController::StudyPremiumFinished.Join([this] { ClickClose(); });
}

void ItemFormBig::OnEnabled() {
    // CheckButton returns at once while the panel is hidden, so these events never reach the null
    // buffers that Closing leaves.
    const auto check = [this] { CheckButton(); };
    for (Event<>* event : {&Player::HealthChanged, &Player::MoodChanged, &Player::MoneyChanged, &ItemsController::ClothChanged,
                           &ItemsController::CarChanged, &ItemsController::HomeChanged, &ItemsController::FoodChanged,
                           &ItemsController::FamilyChanged, &ItemsController::WorkChanged, &ItemsController::StudyChanged}) {
        Listen(*event, check);
    }
    // The month an ad earned for the job asked for is the catalogue's to add; the panel looks again after it.
    Listen(AdsController::OnAdCompleted, [this](AdSource source) {
        if (source == AdSource::WorkExperience) CheckButton();
    });
}

bool ItemFormBig::isActive() const { return panel != nullptr && panel->ActiveSelf(); }

// A job has no premium form here, so with WorkBuffer set this is false and the normal colours
// apply.
bool ItemFormBig::IsPremium() const {
    return (ItemBuffer != nullptr && ItemBuffer->isPremium) || (StudyBuffer != nullptr && StudyBuffer->isPremium);
}

void ItemFormBig::Show(ItemFormLittle& card) {
    Item& item = *card.item;
    ItemBuffer = &item;
    WorkBuffer = nullptr;
    StudyBuffer = nullptr;
    picture->picture = item.picture;
    monthlyIcon->picture = MonthlyCostIcon;
    // An offer counts as owned: its money figures are not what it is got for.
    const bool money = !item.isPremium || HasMoneyFiguresWhenPremium(item.itemType);
    // The price is hidden when its text reads "0". A home with Cost 0 and costMonth 500 shows just
    // the 500, without price or plus, and its button says panel_rent.
    if (money) ShowMoney(item.Cost(), item.costMonth, F::GetString(item.Cost()) != "0" && !item.isPremium, item.isPremium);
    figures->SetActive(money);
    ownedMark->SetActive(item.isPremium);
    getLabel->GetObject().GetComponent<LocalizatedText>()->SetText(
        item.isPremium ? "panel_get" : (item.Cost() == 0 && item.itemType == ItemType::Home ? "panel_rent" : "panel_buy"));
    StartOpening(card.visible || item.isPremium);
}

void ItemFormBig::Show(WorkFormLittle& card) {
    Work& work = *card.work;
    ItemBuffer = nullptr;
    WorkBuffer = &work;
    StudyBuffer = nullptr;
    picture->picture = work.sprite;
    monthlyIcon->picture = SalaryIcon;
    figures->SetActive(true);
    priceObject->SetActive(false);
    plus->SetActive(false);
    // This is the job's own salary, without the SalaryFactor that FinancesTab multiplies in.
    monthlyText->SetText("+" + F::GetString(work.salary));
    ownedMark->SetActive(false);
    getLabel->GetObject().GetComponent<LocalizatedText>()->SetText("panel_take_job");
    StartOpening(ItemsController::CheckWork(&work, true));
}

void ItemFormBig::Show(StudyFormLittle& card) {
    Study& study = *card.study;
    ItemBuffer = nullptr;
    WorkBuffer = nullptr;
    StudyBuffer = &study;
    picture->picture = study.sprite;
    monthlyIcon->picture = MonthlyCostIcon;
    figures->SetActive(!study.isPremium);
    priceObject->SetActive(false);
    plus->SetActive(false);
    // Widened before the minus, so the negation is done in 64 bits: a costMonth of 300 is passed
    // on as -300.
    if (!study.isPremium) monthlyText->SetText(F::GetString(-static_cast<int64_t>(study.costMonth)));
    ownedMark->SetActive(study.isPremium);
    getLabel->GetObject().GetComponent<LocalizatedText>()->SetText(study.isPremium ? "panel_get" : "panel_study");
    StartOpening(true);
}

void ItemFormBig::ShowMoney(int price, int monthly, bool showPrice, bool premium) {
    monthlyText->SetText(F::GetString(monthly));
    priceText->SetText(F::GetString(price));
    priceObject->SetActive(showPrice);
    // The plus joins two figures, so it goes when there is no price to add the monthly cost to.
    plus->SetActive(price != 0 && !premium);
}

void ItemFormBig::StartOpening(bool readable) {
    // A Closing still waiting for its frame would null the buffer Show has just set and hide the
    // panel again, so it is stopped first. An earlier Opening is stopped too, or two slides would
    // move the same content.
    StopSequence(closing_);
    closing_ = 0;
    StopSequence(opening_);
    opening_ = StartSequence(Opening(readable));
}

// Rebuilds the lines from nothing for the record shown. The order here must stay that of the marks
// in CheckButton, which finds a line by its position alone.
void ItemFormBig::BuildRequirementLines() {
    for (RequirementForm* form : requirementForms) form->GetObject().Destroy();
    requirementForms.clear();
    // Cleared first because a course writes only neededStudy below; the needs of the record shown
    // before would otherwise remain. An item other than a car adds nothing and ends up with no
    // lines.
    RequirementBuffer.Clear();
    if (ItemBuffer != nullptr && ItemBuffer->itemType == ItemType::Car) RequirementBuffer.CopyFrom(requirementForCar);
    if (WorkBuffer != nullptr) RequirementBuffer.CopyFrom(WorkBuffer->requirement);
    if (StudyBuffer != nullptr && StudyBuffer->neededStudy != nullptr) RequirementBuffer.neededStudy = StudyBuffer->neededStudy;

    const auto add = [this]() -> RequirementForm& {
        RequirementForm& form = RequirementForm::Build(*requirementParent);
        requirementForms.push_back(&form);
        return form;
    };
    const Requirement& need = RequirementBuffer;
    for (Item* item : {need.neededCloth, need.neededCar, need.neededHome, need.neededFood, need.neededFamily}) {
        if (item != nullptr) add().SetItem(*item);
    }
    if (need.neededStudy != nullptr) add().SetStudy(*need.neededStudy);
    if (need.neededWork != nullptr) add().SetWork(*need.neededWork, need.neededWorkExp);
    // For these three figures -1 means not asked for; a need of 0 still gets its line.
    if (need.neededHealth != -1) add().SetStat(Stat::Health, need.neededHealth);
    if (need.neededMood != -1) add().SetStat(Stat::Mood, need.neededMood);
    if (need.neededMoney != -1) add().SetStat(Stat::Money, need.neededMoney);
    requirementsArea->SetActive(!requirementForms.empty());
    Layout::RebuildNow(*requirementParent);
}

Sequence ItemFormBig::Opening(bool readable) {
    isShowing = true;
    readable_ = readable;
    background->color = IsPremium() ? BackgroundPremium : BackgroundNormal;
    // Moved away before the panel is switched on, so the card isn't drawn at its resting place
    // ahead of the slide.
    content->rect.position.y = OffScreen;
    panel->SetActive(true);
    BuildRequirementLines();
    co_await NextFrame();

    const auto keys = [this]() -> std::pair<std::string, std::string> {
        if (ItemBuffer != nullptr) return {ItemBuffer->NameKey(), ItemBuffer->DescriptionKey()};
        if (WorkBuffer != nullptr) return {WorkBuffer->NameKey(), WorkBuffer->DescriptionKey()};
        // Reached with both other buffers null, so StudyBuffer must be set. ClickClose stops this
        // sequence before Closing nulls the buffers, which keeps that true after the wait above.
        return {StudyBuffer->NameKey(), StudyBuffer->DescriptionKey()};
    }();
    nameText->GetObject().GetComponent<LocalizatedText>()->SetText(keys.first);
    descriptionText->GetObject().GetComponent<LocalizatedText>()->SetText(keys.second);
    CheckButton();
    // Must follow CheckButton, which has just settled enabled_ for this job.
    if (WorkBuffer != nullptr && !enabled_) Sounds::PlayLucky(LuckyType::No);
    Sounds::OpenPointSound();
    isShowing = false;
    Object& moved = *content;
    co_await Tween(SlideSeconds, Ease::OutCubic,
                   [&moved, rest = restY_](float t) { moved.rect.position.y = Lerp(OffScreen, rest, t); });
}

// Recomputes everything that depends on the player's state, and can be called at any time. The
// state check for the buffer comes first and sets state_ and the starting enabled_; the
// requirements can then only turn enabled_ off.
void ItemFormBig::CheckButton() {
    if (!isActive()) return;
    // Needed as a fresh start: a job in state Future and a premium course leave enabled_
    // untouched, so an old false would stick.
    enabled_ = true;
    // The fallback holds only while no buffer is set; otherwise the check for that buffer replaces
    // it.
    bool readable = readable_;
    if (ItemBuffer != nullptr) readable = CheckItemState();
    if (StudyBuffer != nullptr) readable = CheckStudyState();
    if (WorkBuffer != nullptr) readable = CheckWorkState();

    const Requirement& need = RequirementBuffer;
    size_t line = 0;
    const auto mark = [this, &line](bool met) {
        if (line < requirementForms.size()) requirementForms[line++]->SetComplete(met);
        enabled_ = enabled_ && met;
    };
    for (Item* item : {need.neededCloth, need.neededCar, need.neededHome, need.neededFood, need.neededFamily}) {
        if (item != nullptr) mark(ItemsController::CheckItem(item, true));
    }
    if (need.neededStudy != nullptr) mark(need.neededStudy->IsComplited());
    // Months worked in the needed job count, whether or not it is still held: 12 of 12 is met, 11
    // is not.
    if (need.neededWork != nullptr) mark(need.neededWork->exp >= need.neededWorkExp);
    if (need.neededHealth != -1) mark(Player::Health() >= static_cast<float>(need.neededHealth));
    if (need.neededMood != -1) mark(Player::Mood() >= static_cast<float>(need.neededMood));
    if (need.neededMoney != -1) mark(Player::Money() >= need.neededMoney);

    hiddenDescription.SetReadable(readable);
    // Future shows the button, Active the badge, and Past neither.
    getButton->GetObject().SetActive(state_ == FormState::Future);
    currentBadge->SetActive(state_ == FormState::Active);
    getAction->interactable = enabled_;
    getButton->color = enabled_ ? (IsPremium() ? ButtonPremium : ButtonNormal) : ButtonDisabled;
    getButton->shadow = enabled_;
    if (getLabelColors.size() >= 2) getLabel->color = getLabelColors[enabled_ ? 0 : 1];
    ShowReason();
    adButton->SetActive(false);
    // Comes after state_ is settled, because the offer depends on it. The ad button takes the
    // place of the get button, so both must not be on together.
    if (ExperienceOnOffer() != nullptr) {
        getButton->GetObject().SetActive(false);
        adButton->SetActive(true);
    }
}

void ItemFormBig::ShowReason() {
    // A greyed button says what stands in the way, as the card does; otherwise it names its action.
    Availability answer;
    if (state_ == FormState::Future && !enabled_) {
        if (ItemBuffer != nullptr) answer = Availability::Of(*ItemBuffer);
        if (WorkBuffer != nullptr) answer = Availability::Of(*WorkBuffer);
        if (StudyBuffer != nullptr) answer = Availability::Of(*StudyBuffer);
    }
    const std::string reason = AvailabilityText(answer);
    if (!reason.empty()) {
        // Writes the label directly and leaves the key in its LocalizatedText alone, so Refresh
        // below can bring back the action's caption.
        getLabel->SetText(reason);
    } else {
        getLabel->GetObject().GetComponent<LocalizatedText>()->Refresh();
    }
}

bool ItemFormBig::CheckItemState() {
    Item* item = ItemBuffer;
    splash->color = item->isReached ? ColorItemReached : ColorItemNotReached;
    // Price and monthly cost are each compared with the whole balance, not with their sum: 500 in
    // hand passes a price of 400 with a monthly 200.
    const bool priceAffordable = Player::Money() >= item->Cost();
    const bool monthlyAffordable = Player::Money() >= item->costMonth;
    priceText->color = priceAffordable ? ColorNormal : ColorBad;
    monthlyText->color = monthlyAffordable ? ColorNormal : ColorBad;
    enabled_ = priceAffordable && monthlyAffordable;
    if (ItemsController::CheckItem(item, false)) {
        state_ = FormState::Active;
        enabled_ = false;
    } else if (item->itemType == ItemType::Family && Item::Greater(ItemsController::CurrentFamily(), item)) {
        // Only family has a Past among items: a partner ranked below the current one can't be
        // taken again.
        state_ = FormState::Past;
        enabled_ = false;
    } else {
        state_ = FormState::Future;
    }
    const bool pet = item->itemType == ItemType::Cat || item->itemType == ItemType::Dog || item->itemType == ItemType::Parrot;
    // Pets and premium items show their description from the start; other items must have been
    // reached.
    return item->isReached || item->isPremium || pet;
}

bool ItemFormBig::CheckStudyState() {
    Study* study = StudyBuffer;
    monthlyText->color = ColorNormal;
    splash->color = study->exp >= 0 ? ColorItemReached : ColorItemNotReached;
    if (study->isPremium) {
        // An exp of -1 means not yet taken. A premium course goes from there straight to Past,
        // with no Active stage and no money check.
        state_ = study->exp == -1 ? FormState::Future : FormState::Past;
        return true;
    }
    // Asked before CheckStudy, so a finished course reads as Past whatever that answers.
    if (study->IsComplited()) {
        state_ = FormState::Past;
        enabled_ = false;
    } else if (ItemsController::CheckStudy(study, false)) {
        state_ = FormState::Active;
        enabled_ = false;
    } else {
        state_ = FormState::Future;
        enabled_ = Player::Money() >= study->costMonth;
        monthlyText->color = enabled_ ? ColorNormal : ColorBad;
    }
    return study->exp >= 0;
}

bool ItemFormBig::CheckWorkState() {
    Work* work = WorkBuffer;
    monthlyText->color = ColorNormal;
    splash->color = work->exp >= 0 ? ColorItemReached : ColorItemNotReached;
    // The narrower question, with false, comes first; a job for which both calls answer true has
    // to read as Active.
    if (ItemsController::CheckWork(work, false)) {
        state_ = FormState::Active;
        enabled_ = false;
    } else if (ItemsController::CheckWork(work, true)) {
        state_ = FormState::Past;
        enabled_ = false;
    } else {
        state_ = FormState::Future;
    }
    return work->exp >= 0;
}

// Returns the needed job, not the shown one, and only while the player holds it and is short of
// months. If 12 are asked for, a held job with 7 is returned; at 12 the result is null and the get
// button comes back.
Work* ItemFormBig::ExperienceOnOffer() const {
    if (WorkBuffer == nullptr || state_ != FormState::Future) return nullptr;
    Work* needed = WorkBuffer->requirement.neededWork;
    if (needed == nullptr || needed == WorkBuffer) return nullptr;
    const bool held = ItemsController::CurrentWork() == needed || ItemsController::CurrentWorkAdditional() == needed;
    return held && needed->exp < WorkBuffer->requirement.neededWorkExp ? needed : nullptr;
}

void ItemFormBig::ClickGet() {
    // Judges the click by the figures of this moment rather than those of the last event.
    CheckButton();
    if (!enabled_) return;
    // Provisional: the CheckButton at the end derives state_ again from the records, so an item
    // that did not become current doesn't stay Active.
    state_ = StudyBuffer != nullptr && StudyBuffer->isPremium ? FormState::Past : FormState::Active;
    if (ItemBuffer != nullptr) {
        if (ItemBuffer->isPremium) {
            ItemsController::SetItem(ItemBuffer, true);
        } else {
            ItemsController::TryBuyItem(ItemBuffer);
        }
    } else if (WorkBuffer != nullptr) {
        ItemsController::SetWork(WorkBuffer, true);
    } else if (StudyBuffer != nullptr) {
        ItemsController::SetStudy(StudyBuffer, true);
        if (!StudyBuffer->isPremium) Sounds::MoneySpendSound();
    }
    CheckButton();
}

void ItemFormBig::ClickAd() {
    // Asks again at the click, since the needed job may have been lost or its months completed.
    if (Work* needed = ExperienceOnOffer()) AdsController::ShowWorkExperienceAd(needed);
}

void ItemFormBig::ClickClose() {
    // A second click during the frame Closing waits is ignored, so the close runs and sounds once.
    if (!isActive() || IsSequenceRunning(closing_)) return;
    StopSequence(opening_);
    opening_ = 0;
    isShowing = false;
    closing_ = StartSequence(Closing());
}

Sequence ItemFormBig::Closing() {
    // The frame's wait keeps the buffers alive for the caller: StudyPremiumFinished can ask for a
    // close while ClickGet is still using StudyBuffer.
    co_await NextFrame();
    ItemBuffer = nullptr;
    WorkBuffer = nullptr;
    StudyBuffer = nullptr;
    RequirementBuffer.Clear();
    content->rect.position.y = OffScreen;
    panel->SetActive(false);
    Sounds::OpenPointSound();
}

}  // namespace ll
