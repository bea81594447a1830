/*
 * Shows the free-money card and keeps it in step with FreeMoneyController, which decides between
 * ad and shop. BuildFreeMoneyView puts both button groups in one spot and hands the view its
 * pieces; Refresh then shows one group and picks the text. Refresh runs on enabling and on each
 * Changed event, while Update only moves the countdown on in between. The buttons call the
 * controller directly, not the view.
 */
#include "views/rewards/FreeMoneyView.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "engine/StringFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/F.h"
#include "foundation/LocalizationController.h"
#include "rewards/FreeMoneyController.h"
#include "shell/ShellWidgets.h"
#include "shell/Theme.h"
#include "views/rewards/RewardWidgets.h"

namespace ll {

using namespace Theme;

void FreeMoneyView::OnEnable() {
    Listen(FreeMoneyController::Changed, [this] { Refresh(); });
    Refresh();
}

// While the offer rests or no ad is ready, the card says so and, when it knows, how long it
// waits: a bare "+500" over a shop button read as a sum that could be had now. The words take the
// icon's place too, so that they keep to one line below the title.
void FreeMoneyView::Refresh() {
    const FreeMoneyController& offer = FreeMoneyController::Instance();
    const bool ad = offer.ShowsAdGroup();
    adGroup->SetActive(ad);
    noAdGroup->SetActive(!ad);
    icon->SetActive(ad);
    // Forgets the number on show, because the label may now take another text; otherwise ShowWait
    // would skip a later wait of the same number and leave that other text standing.
    shownWait_ = -1;
    rewardText->fontSize = ad ? Type::Heading : Type::Small;
    // The ad case repeats the place and size given in BuildFreeMoneyView, so the two must change
    // together; without the icon the text gets 248 of width instead of 160.
    rewardText->GetObject().rect.Pin({0, 0}, ad ? Vec2{104, 68} : Vec2{Space::S, 68}, ad ? Vec2{160, 64} : Vec2{248, 64});
    if (ad) {
        rewardText->SetText("+" + F::GetString(offer.value));
    } else if (offer.IsResting()) {
        ShowWait();
    } else {
        rewardText->SetText(LocalizationController::GetText("rewards_freemoney_rest"));
    }
}

void FreeMoneyView::Update() {
    const FreeMoneyController& offer = FreeMoneyController::Instance();
    // A rest may still be running while the ad group is up; the sum must then stay, so both are
    // checked.
    if (offer.IsResting() && !offer.ShowsAdGroup()) ShowWait();
}

void FreeMoneyView::ShowWait() {
    // Rounds up and stops at 1: 12.3 seconds left reads 13, and a rest that has just run out reads
    // 1, not 0.
    const int wait = std::max(1, static_cast<int>(std::ceil(FreeMoneyController::Instance().RestLeft())));
    if (wait == shownWait_) return;
    shownWait_ = wait;
    rewardText->SetText(Format(LocalizationController::GetText("rewards_freemoney_again"), wait));
}

void BuildFreeMoneyView(Object& stage) {
    Image& card = Widgets::Box(stage, "FreeMoney", Colors::Surface, Radius::Large, true);
    // Under the salary boost's pill, which holds the stage's top right corner.
    Pin(card, {1, 0}, {-Space::M, 116}, {280, 280});
    Object& offer = card.GetObject();
    Pin(Widgets::KeyText(offer, "Title", "rewards_freemoney_title", Type::Small, Colors::TextMuted, Align::Center, true),
        {0.5F, 0}, {0, Space::S}, {260, 40});
    Image& icon = Widgets::Picture(offer, "Icon", "emoji:💸");
    Pin(icon, {0, 0}, {Space::M, 64}, {72, 72});
    Label& reward = Widgets::Text(offer, "Value", "", Type::Heading, Colors::Money, Align::Center, true);
    Pin(reward, {0, 0}, {104, 68}, {160, 64});

    Object& adGroup = Pin(offer.AddChild("Ad"), {0.5F, 1}, {0, -Space::S}, {256, 104});
    Button& watch = Widgets::TextButton(adGroup, "WatchButton", "rewards_freemoney_watch", Colors::Primary, Colors::TextOnColor,
                                        [] { FreeMoneyController::Instance().ClickGet(); });
    watch.GetObject().rect.Stretch();
    Label& watchLabel = *watch.GetObject().GetComponentInChildren<Label>();
    watchLabel.fontSize = Type::Caption;
    watchLabel.GetObject().rect.Stretch(76, 0, Space::S, 0);
    Pin(Widgets::Picture(watch.GetObject(), "AdIcon", "emoji:📺"), {0, 0.5F}, {Space::M, 0}, {52, 52});

    // Has the same place and size as the ad group, so swapping them does not move the button;
    // Refresh keeps exactly one of them active.
    Object& noAdGroup = Pin(offer.AddChild("NoAd"), {0.5F, 1}, {0, -Space::S}, {256, 104});
    Button& shop = Widgets::TextButton(noAdGroup, "ShopButton", "rewards_freemoney_shop", Colors::Secondary, Colors::TextOnColor,
                                       [] { FreeMoneyController::Instance().ToShop(); });
    shop.GetObject().rect.Stretch();
    Label& shopLabel = *shop.GetObject().GetComponentInChildren<Label>();
    shopLabel.fontSize = Type::Caption;
    shopLabel.GetObject().rect.Stretch(76, 0, Space::S, 0);
    Pin(Widgets::Picture(shop.GetObject(), "Icon", "emoji:🛍️"), {0, 0.5F}, {Space::M, 0}, {52, 52});

    FreeMoneyView& view = offer.AddComponent<FreeMoneyView>();
    view.adGroup = &adGroup;
    view.noAdGroup = &noAdGroup;
    view.rewardText = &reward;
    view.icon = &icon.GetObject();
}

}  // namespace ll
