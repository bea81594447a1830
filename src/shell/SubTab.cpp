/*
 * Slides sub-tab panels in from the right and out to the left, with one sequence for showing and
 * another for hiding, which may run side by side when one panel replaces another. Show starts
 * both, Hide just the second, and current links them: Showing sets it at once, and Hiding clears
 * it at the end if no other panel has taken over. The health and mood indices can share one panel,
 * so they are treated apart throughout.
 */
#include "shell/SubTab.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/ui/ScrollView.h"
#include "shell/BackController.h"
#include "shell/HealthMoodSwitcher.h"

namespace ll {
namespace {

// Falls back when the panel is missing or has no width yet, so that a slide still has a distance
// to cover.
float WidthOr(const Object* panel, float fallback) {
    const float width = panel != nullptr ? panel->WorldRect().w : 0.0F;
    return width > 0.0F ? width : fallback;
}

}  // namespace

// A panel that is sliding out still counts as active, until Hiding switches it off.
bool SubTab::isActive() const {
    return std::any_of(panels.begin(), panels.end(), [](const Panel& p) { return p.panel != nullptr && p.panel->ActiveSelf(); });
}

void SubTab::Show(int index) {
    if (isHiding()) {
        StopSequence(hiding_);
        hiding_ = 0;
    }
    if (isShowing()) return;
    // Comes before the check for the same index, so asking for the tab already open still closes
    // the other windows.
    BackController::Closing(BackController::Step::Finances).Raise();
    BackController::OpenSubTab();
    if (index == current) return;
    // Health and mood are not slid out: Showing either keeps their panel for the other kind or
    // switches it off at once.
    if (current != -1 && current != HealthBoosts && current != MoodBoosts) StartHiding(current);
    showing_ = StartSequence(Showing(index));
}

Sequence SubTab::Showing(int index) {
    const int previous = current;
    current = index;
    Panel& shown = panels.at(static_cast<size_t>(index));
    // Switching between health and mood keeps the one panel they share in place.
    if (previous == HealthBoosts || previous == MoodBoosts) {
        const Panel& old = panels.at(static_cast<size_t>(previous));
        if (old.panel != shown.panel && old.panel != nullptr) old.panel->SetActive(false);
    }
    // Parked far to the right before the panel is activated, so the content cannot flash at its
    // final place.
    if (shown.content != nullptr) shown.content->rect.position.x = 10000.0F;
    if (shown.panel != nullptr) shown.panel->SetActive(true);
    if (shown.list != nullptr) {
        shown.list->StopGliding();
        // Health and mood lists start at the top, as does any list while no callback is set.
        shown.list->SetOffset(index < HealthBoosts && currentItemOffset ? currentItemOffset(index) : 0.0F);
    }
    if ((index == HealthBoosts || index == MoodBoosts) && healthMoodSwitcher != nullptr) {
        healthMoodSwitcher->Open(index == HealthBoosts ? Stat::Health : Stat::Mood);
    }
    Opened.Raise(index);

    const float distance = WidthOr(shown.panel, 900.0F);
    float t = 0.0F;
    // Time is clamped to timeShowHide, so the last pass lands exactly on 0. With 0.2 and steps of
    // 0.015 that takes 14 waits, and a 900-unit slide stands at 832.5 after the first.
    while (true) {
        if (shown.content != nullptr) shown.content->rect.position.x = distance * (1.0F - t / timeShowHide);
        if (t >= timeShowHide) break;
        co_await RealSeconds(dt);
        t = std::min(t + dt, timeShowHide);
    }
    if (shown.content != nullptr) shown.content->rect.position.x = 0.0F;
}

void SubTab::StartHiding(int index) {
    if (isHiding()) return;
    HidingStarted.Raise(index);
    hiding_ = StartSequence(Hiding(index));
}

Sequence SubTab::Hiding(int index) {
    Panel& hidden = panels.at(static_cast<size_t>(index));
    if (hidden.content != nullptr) hidden.content->rect.position.x = 0.0F;
    const float distance = WidthOr(hidden.panel, 1500.0F);
    float t = 0.0F;
    while (t < timeShowHide) {
        co_await RealSeconds(dt);
        t = std::min(t + dt, timeShowHide);
        if (hidden.content != nullptr) hidden.content->rect.position.x = -t * distance / timeShowHide;
    }
    if (hidden.content != nullptr) hidden.content->rect.position.x = -1000.0F;
    // current may have changed during the slide. If the newly opened index uses this same panel,
    // switching it off would hide what was just opened.
    const bool sharedWithCurrent =
        current >= 0 && current != index && panels.at(static_cast<size_t>(current)).panel == hidden.panel;
    if (hidden.panel != nullptr && !sharedWithCurrent) hidden.panel->SetActive(false);
    if (current == index) current = -1;
}

// Without a switcher the card is not recorded in either list.
void SubTab::AddBoostCard(Object& card, bool health) {
    if (healthMoodSwitcher == nullptr) return;
    (health ? healthMoodSwitcher->healthObjects : healthMoodSwitcher->moodObjects).push_back(&card);
}

void SubTab::Hide() {
    if (!isActive()) return;
    // A slide in progress is stopped first, so that the two sequences do not both move the same
    // content.
    StopSequence(showing_);
    showing_ = 0;
    if (current != -1) StartHiding(current);
}

}  // namespace ll
