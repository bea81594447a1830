/*
 * Pays the bonus amount when an ad shown for AdSource::Daily completes, and decides which group
 * the offer shows. Both buttons open the same ad; n records taps on the main one, and AdComplete
 * reads it to decide whether a rest follows. Day, work and ad availability changes run Refresh,
 * which keeps value up to date.
 */
#include "rewards/FreeMoneyController.h"

#include <algorithm>

#include "catalogue/ItemsController.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "engine/Time.h"
#include "foundation/Sounds.h"
#include "monetisation/AdsController.h"
#include "monetisation/ShopController.h"

namespace ll {

void FreeMoneyController::OnEnabled() {
    Listen(TimeController::DayChanged, [this] { Refresh(); });
    Listen(ItemsController::WorkChanged, [this] { Refresh(); });
    Listen(AdsController::AdAvailabilityChanged, [this] { Refresh(); });
    // Ads watched for other sources must not pay this bonus.
    Listen(AdsController::OnAdCompleted, [this](AdSource source) {
        if (source == AdSource::Daily) AdComplete();
    });
}

// Shown as offered until the first refresh tells whether an ad is ready.
void FreeMoneyController::Start() {
    if (ItemsController::Exists()) Refresh();
    ShowAdGroup(true);
}

void FreeMoneyController::Refresh() {
    value = ItemsController::BonusMoney();
    showsAdGroup_ = !IsResting() && AdsController::IsAdAvailable();
    Changed.Raise();
}

void FreeMoneyController::ShowAdGroup(bool shown) {
    showsAdGroup_ = shown;
    Changed.Raise();
}

void FreeMoneyController::ClickGet() {
    ++n;
    AdsController::ShowAd(AdSource::Daily);
}

void FreeMoneyController::ClickAd() { AdsController::ShowAd(AdSource::Daily); }

void FreeMoneyController::ToShop() { ShopController::Instance().Show(); }

void FreeMoneyController::AdComplete() {
    Sounds::SoundBack();
    // Pays value as Refresh last set it, without working out the bonus again.
    Player::AddMoney(value);
    // One main-button tap gives n = 1 and a rest; an ad from ClickAd with n at 0 pays and starts
    // none.
    if (n == 1) rest_ = StartSequence(Rest());
}

float FreeMoneyController::RestLeft() const {
    return IsResting() ? static_cast<float>(std::max(0.0, restEnds_ - Time::time)) : 0.0F;
}

Sequence FreeMoneyController::Rest() {
    restEnds_ = Time::time + RestSeconds;
    ShowAdGroup(false);
    co_await Seconds(RestSeconds);
    n = 0;
    ShowAdGroup(true);
}

}  // namespace ll
