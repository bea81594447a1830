/*
 * Runs one goal's tile from filling to payment. Fill sets the tile up with its button off,
 * SetActiveButton turns it on when told to, and ClickGet starts the Collecting sequence that ends
 * in Collect. Between the tap and Collect, isEffect_ marks a payment still owed, which OnDisable
 * uses to pay early.
 */
#include "views/rewards/GoalForm.h"

#include "catalogue/Item.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"
#include "foundation/F.h"
#include "rewards/GoalController.h"
#include "shell/LocalizatedText.h"
#include "shell/Theme.h"

namespace ll {

namespace {
// A goal of owning something shows that thing as its card in the catalogue does, so the two
// never drift apart; other goals keep their own picture.
std::string GoalPicture(const Goal& goal) {
    for (const ItemType type : Requirement::ItemTypes) {
        const Item* item = goal.requirement.NeededItem(type);
        if (item != nullptr && !item->picture.empty()) return item->picture;
    }
    return goal.sprite;
}
}  // namespace

void GoalForm::Fill(Goal& shown) {
    goal = &shown;
    title->GetObject().GetComponent<LocalizatedText>()->SetText(shown.nameKey);
    const std::string reward = "+" + F::GetString(shown.Reward());
    rewardText->SetText(reward);
    effectText->SetText(reward);
    effect->SetActive(false);
    // With no picture found, the icon keeps the one it already had.
    if (const std::string picture = GoalPicture(shown); !picture.empty()) icon->picture = picture;
    SetActiveButton(false);
}

void GoalForm::SetActiveButton(bool active) {
    getButton->interactable = active;
    getBackground->color = active ? Theme::Colors::Primary : Theme::Colors::Disabled;
    getLabel->color = lblGetColors[active ? 0 : 1];
}

void GoalForm::ClickGet() {
    if (isEffect_ || goal == nullptr) return;
    isEffect_ = true;
    SetActiveButton(false);
    getButton->interactable = false;
    StartSequence(Collecting());
}

Sequence GoalForm::Collecting() {
    effect->SetActive(true);
    const Vec2 from = effect->rect.position;
    co_await Tween(timeEffect, Ease::OutCubic, [this, from](float t) {
        // y2 is a position, not a distance: from a start of -20 to a y2 of -160, the reward is at
        // -90 and half faded when t is 0.5.
        effect->rect.position = {from.x, Lerp(from.y, y2, t)};
        effect->rect.alpha = 1.0F - t;
    });
    co_await Tween(timeHide, Ease::Linear, [this](float t) {
        for (Label* text : HideTexts) text->color = text->color.WithAlpha(1.0F - t);
        for (Image* image : HideImages) image->color = image->color.WithAlpha(1.0F - t);
    });
    Collect();
}

void GoalForm::Collect() {
    // Cleared before paying: if the payment disables the tile, OnDisable must find nothing owed,
    // or it would pay a second time.
    isEffect_ = false;
    if (goal != nullptr) GoalController::Instance().Collect(*goal);
}

void GoalForm::OnDisable() {
    if (isEffect_) Collect();
}

}  // namespace ll
