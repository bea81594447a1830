/*
 * Runs the tab bar: OnSetMeInstance puts the tabs in their resting state, ClickTab checks a tap
 * and starts Changing, and Changing animates the old and new tab together while the pages swap
 * behind the blind. Look is the one place that turns progress into sizes, lift and label opacity.
 * isTabChanging_ keeps a second change from starting, and currentTab names the old tab until the
 * animation ends.
 */
#include "shell/TabsController.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"
#include "shell/BackController.h"
#include "shell/SubTab.h"

namespace ll {

void TabsController::OnSetMeInstance() {
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        const bool current = i == currentTab;
        // The current tab is fully grown, lifted and labelled, and the others are flat. The tabs
        // must already be in the vector, as only those are set.
        Look(i, current ? 1.0F : 0.0F, current ? imageOffset : 0.0F, current ? 1.0F : 0.0F);
        if (tabs[i].page != nullptr) tabs[i].page->SetActive(current);
    }
    if (blind != nullptr) blind->GetObject().SetActive(false);
}

void TabsController::Look(int index, float grown, float lift, float labelAlpha) {
    const Tab& tab = tabs.at(static_cast<size_t>(index));
    if (tab.button != nullptr) {
        // grown runs from 0 to 1: at 0.5 the default sizes give a button of 192 by 163.
        tab.button->rect.size = {Lerp(widthInactive, widthActive, grown), Lerp(heightInactive, heightActive, grown)};
    }
    if (tab.image != nullptr) tab.image->rect.position.y = -lift;
    if (tab.label != nullptr) tab.label->color.a = labelAlpha;
}

void TabsController::ClickTab(int index) {
    if (isTabChanging_ || index < 0 || index >= static_cast<int>(tabs.size())) return;
    Tab& tab = tabs[static_cast<size_t>(index)];
    // The badge is cleared by a tap on the current tab too, since this comes before the test for
    // it.
    if (tab.notificationText != nullptr) tab.notificationText->SetText("0");
    if (tab.notification != nullptr) tab.notification->SetActive(false);
    // What the old page opened does not follow the player to the new one, and a tap on the
    // current tab brings its page back to the front.
    BackController::OpenSubTab();
    if (SubTab* subTab = SubTab::TryInstance()) subTab->Hide();
    if (index == currentTab) return;
    StartSequence(Changing(index));
}

Sequence TabsController::Changing(int next) {
    isTabChanging_ = true;
    if (blind != nullptr) blind->GetObject().SetActive(true);
    bool swapped = false;
    float elapsed = 0.0F;
    while (true) {
        // Clamped, so a long last frame cannot carry the sizes past their end values.
        const float f = std::clamp(elapsed / timeChangeTabFull, 0.0F, 1.0F);
        // The old label is gone by f = 0.2 and the new one appears only from f = 0.8, reaching 0.5
        // at f = 0.9, so the two are never seen together.
        Look(currentTab, 1.0F - f, imageOffset * (1.0F - f), std::max(0.0F, 1.0F - 5.0F * f));
        Look(next, f, imageOffset * f, std::max(0.0F, 5.0F * (f - 0.8F)));
        // The blind's opacity rises to 1 at the middle and falls again: 0.5 at f = 0.25, 1 at 0.5
        // and 0.5 at 0.75.
        if (blind != nullptr) blind->color = Color::Black().WithAlpha(f < 0.5F ? f * 2.0F : (1.0F - f) * 2.0F);
        // The pages change under the darkest moment.
        if (!swapped && f >= 0.5F) {
            swapped = true;
            if (Object* page = tabs[static_cast<size_t>(currentTab)].page) page->SetActive(false);
            if (Object* page = tabs[static_cast<size_t>(next)].page) page->SetActive(true);
        }
        // Tested after the swap, so the pages still change when one slow frame jumps from below
        // the middle straight to the end.
        if (f >= 1.0F) break;
        co_await NextFrame();
        elapsed += Time::deltaTime;
    }
    if (blind != nullptr) blind->GetObject().SetActive(false);
    // Set only now, because the loop uses currentTab as the old tab throughout.
    currentTab = next;
    isTabChanging_ = false;
}

void TabsController::AddNotification(int index) {
    TabsController* bar = TryInstance();
    // Does nothing without a tab bar, for an unknown index, or for the tab the player is already
    // on.
    if (bar == nullptr || index == bar->currentTab || index < 0 || index >= static_cast<int>(bar->tabs.size())) return;
    Tab& tab = bar->tabs[static_cast<size_t>(index)];
    if (tab.notificationText != nullptr) tab.notificationText->SetText("!");
    if (tab.notification != nullptr) tab.notification->SetActive(true);
}

}  // namespace ll
