/*
 * Keeps one tile for each shown goal and slides the panel that lists them in and out.
 * GoalController's events drive the tiles: shown adds one, completed turns its button on and lifts
 * it to the top, rewarded removes it. The goal's address is the key in tiles_, so a goal must stay
 * where it is while it has a tile. Show and Close share the Slide sequence and use its two handles
 * so that one direction stops the other.
 */
#include "views/rewards/GoalsPanel.h"

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Tween.h"
#include "monetisation/ShopController.h"
#include "rewards/GoalController.h"
#include "shell/ShellWidgets.h"
#include "shell/Theme.h"
#include "views/rewards/GoalForm.h"
#include "views/rewards/RewardWidgets.h"

namespace ll {

using namespace Theme;

namespace {
constexpr float TileWidth = 900.0F;
constexpr float TileHeight = 200.0F;
// The slide's real-time step.
constexpr float SlideStep = 0.015F;
constexpr float SlideInFrom = 900.0F;
constexpr float SlideOutTo = -1000.0F;

GoalForm& MakeGoalTile(Object& list) {
    Image& card = Widgets::Box(list, "Goal", Colors::SurfaceAlt, Radius::Medium, true);
    Object& tile = card.GetObject();
    tile.AddComponent<LayoutElement>(TileWidth, TileHeight);
    tile.rect.size = {TileWidth, TileHeight};
    GoalForm& form = tile.AddComponent<GoalForm>();
    Image& iconBack = Widgets::Box(tile, "IconBack", Colors::BackgroundDeep, Radius::Pill);
    Pin(iconBack, {0, 0.5F}, {Space::M, 0}, {140, 140});
    form.icon = &Widgets::Picture(iconBack.GetObject(), "Icon", "emoji:🎯");
    form.icon->GetObject().rect.Stretch(22, 22, 22, 22);
    // Fill sets this text through the label's LocalizatedText and does not check for null, so the
    // title has to be a key text, not a plain one.
    form.title = &Widgets::KeyText(tile, "Title", "", Type::Caption, Colors::Text, Align::Left, true);
    form.title->wrap = true;
    Pin(*form.title, {0, 0}, {190, 28}, {420, 96});
    Object& reward = Pin(tile.AddChild("Reward"), {0, 0}, {190, 128}, {420, 52});
    Image& coin = Widgets::Picture(reward, "Icon", "emoji:💰");
    Pin(coin, {0, 0.5F}, {0, 0}, {44, 44});
    form.rewardText = &Widgets::Text(reward, "Value", "", Type::Caption, Colors::Money, Align::Left, true);
    Pin(*form.rewardText, {0, 0.5F}, {56, 0}, {360, 52});
    Button& get = Widgets::TextButton(tile, "GetButton", "rewards_goals_collect", Colors::Primary, Colors::TextOnColor,
                                      [&form] { form.ClickGet(); });
    Pin(get, {1, 0.5F}, {-Space::M, 0}, {250, 112});
    form.getButton = &get;
    form.getBackground = get.GetObject().GetComponent<Image>();
    form.getLabel = get.GetObject().GetComponentInChildren<Label>();
    form.getLabel->fontSize = Type::Caption;
    form.lblGetColors = {Colors::TextOnColor, Colors::TextOnDisabled};
    Object& effect = Pin(tile.AddChild("Effect"), {1, 0.5F}, {-Space::M, -20}, {250, 64});
    form.effectMoney = &Widgets::Picture(effect, "Money", "emoji:💸");
    Pin(*form.effectMoney, {0, 0.5F}, {0, 0}, {60, 60});
    form.effectText = &Widgets::Text(effect, "Value", "", Type::Body, Colors::Money, Align::Left, true);
    Pin(*form.effectText, {0, 0.5F}, {68, 0}, {180, 64});
    form.effect = &effect;
    // The pieces in these two lists fade out in GoalForm::Collecting. A new visible piece of the
    // tile must join one of them, or it stays solid while the rest fades; the effect is left out
    // because it fades by its own alpha.
    form.HideTexts = {form.title, form.rewardText, form.getLabel};
    form.HideImages = {&card, &iconBack, form.icon, &coin, form.getBackground};
    return form;
}

}  // namespace

// Stays true until the slide out has ended, since Slide switches the panel off only then.
bool GoalsPanel::isActive() const { return panel->ActiveSelf(); }

void GoalsPanel::OnEnable() {
    Listen(GoalController::GoalShown, [this](Goal& goal) { AddTile(goal); });
    Listen(GoalController::GoalCompleted, [this](Goal& goal) { MoveToTop(goal); });
    Listen(GoalController::GoalRewarded, [this](Goal& goal) { RemoveTile(goal); });
    Listen(ShopController::OnOpened, [this] { Close(); });
    Listen(GoalController::BadgeChanged, [this](bool shown) {
        // The badge's state is read before it is set, so a repeated true does not play the pop
        // again.
        if (shown && !badge->ActiveSelf()) StartSequence(Pop(*badge, 0.3F));
        badge->SetActive(shown);
    });
}

void GoalsPanel::AddTile(Goal& goal) {
    if (tiles_.contains(&goal)) return;
    GoalForm& tile = MakeGoalTile(*list);
    // New tiles go first: goals shown as A, then B are listed B, A.
    tile.GetObject().SetAsFirstSibling();
    tile.Fill(goal);
    tiles_[&goal] = &tile;
    RefreshEmpty();
}

void GoalsPanel::RemoveTile(Goal& goal) {
    const auto found = tiles_.find(&goal);
    if (found == tiles_.end()) return;
    // Cut off from its goal before it goes: if the tile is destroyed in the middle of collecting,
    // its OnDisable still calls Collect, which then pays nothing.
    found->second->goal = nullptr;
    found->second->GetObject().Destroy();
    tiles_.erase(found);
    RefreshEmpty();
}

void GoalsPanel::MoveToTop(Goal& goal) {
    const auto found = tiles_.find(&goal);
    if (found == tiles_.end()) return;
    found->second->SetActiveButton(true);
    found->second->GetObject().SetAsFirstSibling();
}

void GoalsPanel::RefreshEmpty() { emptyNote->SetActive(tiles_.empty()); }

void GoalsPanel::Show() {
    if (isShowing()) return;
    // A slide out left running would keep moving the content and switch the panel off at its end,
    // just after it was shown.
    if (isHiding()) StopSequence(hiding_);
    panel->SetActive(true);
    showing_ = StartSequence(Slide(SlideInFrom, 0.0F, false));
}

void GoalsPanel::Close() {
    if (!isActive() || isHiding()) return;
    if (isShowing()) StopSequence(showing_);
    hiding_ = StartSequence(Slide(0.0F, SlideOutTo, true));
}

Sequence GoalsPanel::Slide(float from, float to, bool hideAtEnd) {
    content->rect.position.x = from;
    // With a timeShowHide of 0.2 this takes 14 steps: 13 reach 0.195 and the last is cut to 0.2,
    // so the content ends at its goal position without overshooting. The time must be above zero,
    // or the loop is skipped and the content stays at its start.
    for (float t = 0.0F; t < timeShowHide;) {
        co_await RealSeconds(SlideStep);
        t = std::min(t + SlideStep, timeShowHide);
        content->rect.position.x = Lerp(from, to, t / timeShowHide);
    }
    if (hideAtEnd) panel->SetActive(false);
}

GoalsPanel& BuildGoalsPanel(Object& overlay, Object& stage) {
    // The component sits on the overlay and not on the panel it hides, so switching the panel off
    // does not disable it and goal events still change the list.
    GoalsPanel& goals = overlay.AddComponent<GoalsPanel>();
    Object& panel = overlay.AddChild("GoalsPanel");
    panel.rect.Stretch();
    Widgets::Dimmer(panel);
    goals.panel = &panel;
    // Slide moves only this child, so the dimming behind it stays in place.
    Object& content = panel.AddChild("Content");
    content.rect.Stretch();
    goals.content = &content;
    Image& card = Widgets::Card(content, "Card");
    card.GetObject().rect.Stretch(Space::ScreenMargin, 260, Space::ScreenMargin, 240);
    Object& cardObject = card.GetObject();
    Pin(Widgets::Picture(cardObject, "Icon", "emoji:🎯"), {0, 0}, {Space::L, Space::L}, {96, 96});
    Pin(Widgets::KeyText(cardObject, "Title", "rewards_goals_title", Type::Heading, Colors::Text, Align::Left, true), {0, 0},
        {160, Space::L + 8}, {600, 80});
    Widgets::BackKeyButton(cardObject, "CloseButton", "emoji:✖️", Colors::SurfaceAlt, [&goals] { goals.Close(); })
        .GetObject()
        .rect.Pin({1, 0}, {-Space::L, Space::L - 8}, {112, 112});
    Object& viewport = cardObject.AddChild("List");
    viewport.rect.Stretch(0, 180, 0, Space::M);
    goals.list = &Widgets::ScrollColumn(viewport, Space::M);
    goals.emptyNote = &Pin(Widgets::KeyText(viewport, "EmptyNote", "rewards_goals_empty", Type::Body, Colors::TextMuted),
                           {0.5F, 0}, {0, 120}, {800, 120});
    panel.SetActive(false);

    Object& slot = stage.AddChild("Goals");
    slot.rect.Pin({0, 0}, {Space::M, 240}, {150, 190});
    Button& button = Widgets::IconButton(slot, "GoalsButton", "emoji:🎯", Colors::Surface, [&goals] { goals.Show(); });
    Pin(button, {0.5F, 0}, {0, 0}, {136, 136});
    Pin(Widgets::KeyText(slot, "Label", "rewards_goals_button", Type::Small, Colors::Text, Align::Center, true), {0.5F, 0},
        {0, 140}, {150, 44});
    goals.button = &button.GetObject();
    // A child of the button, so it goes out of sight with it when the locked twin takes over.
    Image& badge = Widgets::Box(button.GetObject(), "Badge", Colors::Danger, Radius::Pill);
    Pin(badge, {1, 0}, {-4, 4}, {40, 40});
    Pin(Widgets::Text(badge.GetObject(), "Mark", "!", Type::Small, Colors::TextOnColor, Align::Center, true), {0.5F, 0.5F},
        {0, 0}, {40, 40});
    goals.badge = &badge.GetObject();
    goals.badge->SetActive(false);
    // Has the button's place and size, so a change to one pin belongs in both.
    // TutorLayer::ShowGoalsButton shows one and hides the other; this one has no click action.
    Image& twin = Widgets::Box(slot, "GoalsButtonDisabled", Colors::Disabled, Radius::Pill);
    Pin(twin, {0.5F, 0}, {0, 0}, {136, 136});
    Widgets::Picture(twin.GetObject(), "Icon", "emoji:🔒").GetObject().rect.Stretch(32, 32, 32, 32);
    goals.disabledButton = &twin.GetObject();
    goals.disabledButton->SetActive(false);
    return goals;
}

}  // namespace ll
