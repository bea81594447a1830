/*
 * Builds the rating prompt and keeps it in step with RateUsController, which holds the state: the
 * text key, the number of lit stars and the current look. Taps only call the controller; the
 * picture changes when its events come back and Refresh reads the state anew. BuildRateUsPrompt
 * must fill every pointer and all the star images before the first event, because Refresh uses
 * them without checks.
 */
#include "views/monetisation/RateUsPrompt.h"

#include <string>

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"
#include "monetisation/RateUsController.h"
#include "publisher/PublishingSettings.h"
#include "shell/LocalizatedText.h"
#include "shell/ShellWidgets.h"
#include "shell/Theme.h"
#include "views/rewards/RewardWidgets.h"

namespace ll {

using namespace Theme;

namespace {
// Both the building loop and Refresh count with this, but the row's width is written with a
// literal 5 and 4, so they have to change together.
constexpr int StarCount = 5;
constexpr float StarCommonAlpha = 0.25F;
constexpr float StarSize = 136.0F;
}  // namespace

void RateUsPrompt::OnEnable() {
    Listen(RateUsController::Changed, [this] { Refresh(); });
    Listen(RateUsController::Opened, [this] {
        // Refreshing before the panel is activated keeps it from appearing with the text and stars
        // of an earlier state.
        Refresh();
        FieldGO->SetActive(true);
        StartSequence(Pop(*FieldGO->Child("Card"), 0.06F));
    });
    Listen(RateUsController::Closed, [this] { FieldGO->SetActive(false); });
}

void RateUsPrompt::Refresh() {
    const RateUsController& rate = RateUsController::Instance();
    localizatedText->SetText(rate.TextKey());
    for (int i = 0; i < StarCount; ++i) {
        // Only the alpha tells lit from unlit. With three lit stars, indexes 0 to 2 get 1.0 and
        // indexes 3 and 4 get 0.25.
        StarImages[static_cast<size_t>(i)]->color = Color::White().WithAlpha(i < rate.LitStars() ? 1.0F : StarCommonAlpha);
    }
    // At most one footer matches the look, which matters because all three occupy the same place
    // on the card.
    const RateUsController::Look look = rate.CurrentLook();
    StartGO->SetActive(look == RateUsController::Look::Start);
    BadGO->SetActive(look == RateUsController::Look::Bad);
    GoodGO->SetActive(look == RateUsController::Look::Good);
}

void BuildRateUsPrompt(Object& overlay) {
    RateUsPrompt& prompt = overlay.AddComponent<RateUsPrompt>();
    RateUsController& rate = RateUsController::Instance();
    // The kit's settings name the installed package; asking the device bridge fails on a desktop.
    if (const std::optional<PublishingSettings> settings = PublishingSettings::Find()) {
        // When no settings are found, the controller keeps the identifier it already has.
        rate.packageIdentifier = settings->general.applicationIdentifier;
    }
    Object& field = Widgets::Modal(overlay, "RateUsPanel", {920, 980});
    prompt.FieldGO = &field;
    Object& card = *field.Child("Card");
    Pin(Widgets::Picture(card, "Icon", "emoji:🥰"), {0.5F, 0}, {0, Space::L}, {180, 180});
    Label& text = Widgets::KeyText(card, "Text", "RateText0", Type::Body, Colors::Text, Align::Center, true);
    text.wrap = true;
    Pin(text, {0.5F, 0}, {0, 240}, {820, 200});
    prompt.localizatedText = text.GetObject().GetComponent<LocalizatedText>();
    // Stars are placed StarSize + Space::S apart, so five stars with four gaps fill this width
    // exactly.
    Object& stars = Pin(card.AddChild("Stars"), {0.5F, 0}, {0, 460}, {5 * StarSize + 4 * Space::S, StarSize});
    for (int i = 0; i < StarCount; ++i) {
        // The controller is given star numbers from 1 to 5, while StarImages is indexed from 0.
        // Each button captures its own copy of the number.
        const int n = i + 1;
        Object& star = Pin(stars.AddChild("Star" + std::to_string(n)), {0, 0}, {static_cast<float>(i) * (StarSize + Space::S), 0},
                           {StarSize, StarSize});
        // The whole 136 unit square takes the tap; the picture inside is inset by 8 on each side
        // and so measures 120.
        star.AddComponent<Button>([n] { RateUsController::Instance().ClickStar(n); });
        Image& picture = Widgets::Picture(star, "Picture", "emoji:⭐");
        picture.GetObject().rect.Stretch(8, 8, 8, 8);
        prompt.StarImages.push_back(&picture);
    }
    const auto footer = [&card](const std::string& name) -> Object& {
        return Pin(card.AddChild(name), {0.5F, 1}, {0, -Space::L}, {840, Size::ButtonHeight});
    };
    Object& start = footer("Start");
    Pin(Widgets::KeyText(start, "Hint", "shop_rate_hint", Type::Caption, Colors::TextMuted, Align::Center), {0.5F, 0.5F}, {0, 0},
        {840, 80});
    // This button calls ClickLazy, just as the later button of the good look does, so the
    // controller cannot tell the two apart by the call.
    Object& bad = footer("Bad");
    Pin(Widgets::TextButton(bad, "OkButton", "shop_rate_ok", Colors::Secondary, Colors::TextOnColor,
                            [] { RateUsController::Instance().ClickLazy(); }),
        {0.5F, 0.5F}, {0, 0}, {520, Size::ButtonHeight});
    // The two buttons are pinned to opposite edges: 380 + 420 = 800 of the footer's 840, which
    // leaves a gap of 40.
    Object& good = footer("Good");
    Pin(Widgets::TextButton(good, "LazyButton", "shop_rate_later", Colors::SurfaceAlt, Colors::TextMuted,
                            [] { RateUsController::Instance().ClickLazy(); }),
        {0, 0.5F}, {0, 0}, {380, Size::ButtonHeight});
    Pin(Widgets::TextButton(good, "RateButton", "shop_rate_go", Colors::Primary, Colors::TextOnColor,
                            [] { RateUsController::Instance().ClickRate(); }),
        {1, 0.5F}, {0, 0}, {420, Size::ButtonHeight});
    prompt.StartGO = &start;
    prompt.BadGO = &bad;
    prompt.GoodGO = &good;
}

}  // namespace ll
