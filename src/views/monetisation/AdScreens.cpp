/*
 * Assembles the ad widgets and wires them to the components that drive them; the reactions
 * themselves live in those components. BuildAdScreens makes a canvas with the notice and its
 * AdGateView, while the other two functions add ad behaviour to panels that their callers already
 * have. The callbacks and pointers set here refer to objects owned elsewhere, which must outlive
 * the widgets.
 */
#include "views/monetisation/AdScreens.h"

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/HealthMoodSwitcher.h"
#include "shell/LocalizatedText.h"
#include "shell/ShellWidgets.h"
#include "shell/Theme.h"
#include "views/core/ImagePulsating.h"
#include "views/monetisation/AdAvailabilityButtons.h"
#include "views/monetisation/AdGateView.h"
#include "views/monetisation/WorkAdButton.h"

namespace ll {
namespace {

using namespace Theme;

// Above the game's windows and the settings, below the scene fades.
constexpr int AdsSortOrder = 600;

}  // namespace

void BuildAdScreens(Object& sceneRoot) {
    Object& canvas = Widgets::Screen(sceneRoot, "AdsCanvas", AdsSortOrder);
    // The view goes on the canvas and not on the notice, which starts inactive and could not hear
    // the event that should show it.
    AdGateView& view = canvas.AddComponent<AdGateView>();

    Image& notice = Widgets::Box(canvas, "NoAdsNotice", Colors::Text.WithAlpha(0.92F), Radius::Pill, true);
    Object& noticeObject = notice.GetObject();
    noticeObject.rect.Pin({0.5F, 0}, {0, 440}, {920, 132});
    Widgets::Picture(noticeObject, "Icon", "emoji:📺")
        .GetObject()
        .rect.Pin({0, 0.5F}, {Space::L, 0}, {Size::IconSmall, Size::IconSmall});
    // The left inset is the icon's own offset plus its width plus a gap, so the text starts clear
    // of the picture.
    Widgets::KeyText(noticeObject, "Text", "NoAdsNotice", Type::Caption, Colors::TextOnColor, Align::Left, true)
        .GetObject()
        .rect.Stretch(Space::L + Size::IconSmall + Space::M, 0, Space::L, 0);
    FadeGroup& fade = noticeObject.AddComponent<FadeGroup>();
    fade.blocksTaps = false;  // a notice, not a window: the game goes on under it
    noticeObject.SetActive(false);
    view.noAdsNotice = &fade;
}

void MakeWorkAdButton(Object& pill, Object& caption, Object& hasAdLook, Object& notAdLook) {
    WorkAdButton& button = pill.AddComponent<WorkAdButton>();
    // The caption must carry a LocalizatedText and the ready look an Image; a missing one leaves a
    // null pointer in the component.
    button.caption = caption.GetComponent<LocalizatedText>();
    button.workHasAdGO = &hasAdLook;
    button.workNotAdGO = &notAdLook;
    // The pulse sits on the ready look, so it belongs to that picture alone and not to the whole
    // pill.
    ImagePulsating& pulse = hasAdLook.AddComponent<ImagePulsating>();
    pulse.image = hasAdLook.GetComponent<Image>();
    pulse.deathT = 2.4F;
    button.readyPulse = &pulse;
}

Button& HealthMoodAdButton(Object& parent, HealthMoodSwitcher& switcher) {
    Image& back = Widgets::Box(parent, "AdButton", Colors::Secondary, Radius::Pill);
    Object& button = back.GetObject();
    Widgets::Picture(button, "Icon", "emoji:📺")
        .GetObject()
        .rect.Pin({0, 0.5F}, {Space::M, 0}, {Size::IconSmall, Size::IconSmall});
    // The amount is literal text, not read from the switcher, so a changed reward needs a change
    // here too.
    Widgets::Text(button, "Reward", "+20", Type::Body, Colors::TextOnColor, Align::Left, true)
        .GetObject()
        .rect.Stretch(Space::M + Size::IconSmall + Space::S, 0, Space::M, 0);
    Button& tap = button.AddComponent<Button>([&switcher] { switcher.ShowAd(); });
    // Only the greying list is filled, so the button keeps its place in the panel when no ad is
    // available.
    AdAvailabilityButtons& gate = parent.AddComponent<AdAvailabilityButtons>();
    gate.disableIfNoAds.push_back(&tap);
    return tap;
}

}  // namespace ll
