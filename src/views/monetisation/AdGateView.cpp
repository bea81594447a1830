/*
 * Answers two events of the ads controller: a failed ad fades in a notice that a timed sequence
 * fades out again, and a shop request clicks the shop tab.
 */
#include "views/monetisation/AdGateView.h"

#include "engine/ui/FadeGroup.h"
#include "monetisation/AdsController.h"
#include "shell/TabsController.h"
#include "shell/Theme.h"

namespace ll {

void AdGateView::OnEnable() {
    Listen(AdsController::AdFailed, [this](AdSource) { ShowNoAdsNotice(); });
    Listen(AdsController::ShopRequested, [] {
        // Without a tabs controller the request is dropped.
        if (TabsController* tabs = TabsController::TryInstance()) tabs->ClickTab(TabsController::ShopTab);
    });
}

void AdGateView::ShowNoAdsNotice() {
    if (noAdsNotice == nullptr) return;
    noAdsNotice->FadeIn(Theme::Motion::Normal);
    // A second refusal keeps the notice up for the full time again.
    StopSequence(hiding_);
    // The handle is kept so that the next notice can stop this countdown.
    hiding_ = StartSequence(HideNoticeLater());
}

Sequence AdGateView::HideNoticeLater() {
    co_await RealSeconds(noticeSeconds);
    noAdsNotice->FadeOut(Theme::Motion::Normal);
}

}  // namespace ll
