/*
 * Runs a speech bubble as a cycle of timed sequences. ShowNext takes a remark from choice and
 * starts Opening, which pops the bubble, alongside AfterOpening, which calls Click after
 * ShowSeconds; Click hides the bubble and starts Waiting, which leads back to ShowNext. The three
 * sequence handles are the shared state: Open, Close and Click first stop them all, so that an
 * older timer cannot act on a newer bubble.
 */
#include "views/phone/PhrazeController.h"

#include <cmath>

#include "catalogue/DebuffManager.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"
#include "foundation/LocalizationController.h"
#include "shell/SubTab.h"
#include "views/phone/MessageController.h"

namespace ll {
namespace {

// The content counts as in place within 10 units of x = 0 on either side: at 10 the bubble opens,
// at 12 it waits.
constexpr float kRestingTolerance = 10.0F;

}  // namespace

void PhrazeController::OnEnable() {
    Listen(SubTab::Opened, [this](int index) {
        if (index == SubTab::HealthBoosts || index == SubTab::MoodBoosts)
            Open(index == SubTab::HealthBoosts ? Stat::Health : Stat::Mood);
    });
    Listen(SubTab::HidingStarted, [this](int index) {
        if (index == SubTab::HealthBoosts || index == SubTab::MoodBoosts) Close();
    });
}

void PhrazeController::Open(Stat stat) {
    choice.Open(stat);
    StopAll();
    ShowNext();
}

void PhrazeController::Close() {
    StopAll();
    bubble.object->SetActive(false);
}

void PhrazeController::Click() {
    StopAll();
    // With the bubble hidden, a call skips the rest of the pause and shows the next remark at
    // once.
    if (!bubble.object->ActiveSelf()) {
        ShowNext();
        return;
    }
    bubble.object->SetActive(false);
    // Inside a chain of reasons the next one follows at once; after a usual remark the bubble rests.
    if (choice.phase != PhrasePhase::Debuff) {
        waiting_ = StartSequence(Waiting(ChainPause, true));
    } else {
        waiting_ = StartSequence(Waiting(RoundPause, false));
    }
}

void PhrazeController::ShowNext() {
    const std::vector<const Debaff*> active =
        DebuffManager::Exists() ? DebuffManager::Instance().GetActiveDebuffs(false) : std::vector<const Debaff*>{};
    const PhrazeChoice::Remark remark =
        choice.Next(active, [](Stat stat) { return MessageController::GetKeyMessage(stat, true); });
    shownKey_ = remark.key;
    // A debuff's reason names what would end it, as its notice does.
    bubble.text->SetText(remark.reason != nullptr ? DebuffManager::Message(*remark.reason)
                                                  : LocalizationController::GetText(remark.key));
    bubble.text->color = remark.warning ? ColorRed : ColorUsual;
    StopSequence(opening_);
    StopSequence(afterOpening_);
    // Both start together, so ShowSeconds includes the time Opening spends waiting for the
    // content.
    opening_ = StartSequence(Opening());
    afterOpening_ = StartSequence(AfterOpening());
}

void PhrazeController::StopAll() {
    StopSequence(opening_);
    StopSequence(afterOpening_);
    StopSequence(waiting_);
}

Sequence PhrazeController::Opening() {
    if (content != nullptr && std::abs(content->rect.position.x) > kRestingTolerance) {
        bubble.object->SetActive(false);
        co_await Until([this] { return std::abs(content->rect.position.x) <= kRestingTolerance; });
    }
    MessageController::PlaySound();
    bubble.object->rect.scale = scale0;
    bubble.object->SetActive(true);
    co_await ScaleTo(*bubble.object, scale1, t1, Ease::Linear);
    co_await ScaleTo(*bubble.object, scale2, t2, Ease::Linear);
    co_await ScaleTo(*bubble.object, scale3, t3, Ease::Linear);
}

Sequence PhrazeController::AfterOpening() {
    co_await RealSeconds(ShowSeconds);
    Click();
}

Sequence PhrazeController::Waiting(float seconds, bool realTime) {
    if (realTime) {
        co_await RealSeconds(seconds);
        ShowNext();
        co_return;
    }
    co_await Seconds(seconds);
    // After this pause the remark is shown only if the content is still active in the hierarchy;
    // otherwise the cycle rests until Open or Click starts it again.
    if (content != nullptr && content->ActiveInHierarchy()) ShowNext();
}

}  // namespace ll
