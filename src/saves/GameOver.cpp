/*
 * Takes a life from its death to a revival or back to the menu, and raises the events for warnings
 * and bankruptcy. The listeners set up in OnEnabled drive it: the end of a life goes through Die
 * into DeathSequence, which stores the death and offers a revival. Completed ads and purchases
 * also arrive as events and lead to Revival, which lifts the game-over state again. deathType_ and
 * revivalShown_ carry the state between these paths.
 */
#include "saves/GameOver.h"

#include "catalogue/ItemsController.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "foundation/ProductData.h"
#include "foundation/SaveManager.h"
#include "foundation/Sounds.h"
#include "monetisation/AdsController.h"
#include "monetisation/OfferCatalogue.h"
#include "monetisation/PurchaseManager.h"
#include "platform/RandomSource.h"
#include "publisher/AnalyticsAdapter.h"

namespace ll {
namespace {

int DeathSubtype() { return Random::Range(1, 4); }

Stat RanOut(DeathType type) { return type == DeathType::Mood ? Stat::Mood : Stat::Health; }

}  // namespace

// Death ------------------------------------------------------------------------------------

void GameOver::Die(DeathType type) {
    // Cleared so that a tap on an earlier death message cannot end the wait of this one.
    isReady_ = false;
    // Once a life is over, a second cause (mood after health, a clock refresh on the
    // old-age panel) would report the death again and draw a new ending.
    if (IsDeathShown() || revivalShown_) return;
    deathType_ = type;
    // The warning that came with the fall is moot now, and must not hold the clock after a revival.
    if (warningShown_) ClickCloseWarning();
    StartSequence(DeathSequence());
}

Sequence GameOver::DeathSequence() {
    // A copy, because a revival resets deathType_ to NotDead while this sequence still needs the
    // cause of death.
    const DeathType type = deathType_;
    AnalyticsAdapter::LogCharacterDeath(type);
    TimeController::SetGameOver(true);
    SaveManager::SaveDeathType(static_cast<int>(type));
    SaveManager::SaveDeathSubtype(DeathSubtype());

    if (type == DeathType::Age) {
        AgeFarewellOpened.Raise();  // old age offers no revival
        co_return;
    }
    // Once an ad has been counted, the message is skipped and the offer comes straight away.
    if (AdsController::ResuscitationAds() == 0) {
        DeathMessageOpened.Raise(type);
        co_await Until([this] { return isReady_; });
        DeathMessageClosed.Raise();
    }
    // May revive at once when the counted ads already reach the maximum. The check below then
    // keeps the offer from opening over a living character.
    UpdateAdsCount();
    if (deathType_ == DeathType::NotDead) co_return;  // the ads watched before were enough
    revivalShown_ = true;
    RevivalOffered.Raise(RanOut(type));
}

void GameOver::ClickReady() { isReady_ = true; }

void GameOver::ClickAd() { AdsController::ShowAd(AdSource::Resuscitation); }

void GameOver::UpdateAdsCount() {
    const int ads = AdsController::ResuscitationAds();
    AdsCountChanged.Raise(ads);
    // The count goes back to 0 after the revival, so the next death starts again with the message
    // and a full set of ads.
    if (ads >= AdsController::ResuscitationAdsMax) {
        Revival(true);
        AdsController::SetResuscitationAds(0);
    }
}

// Revival ----------------------------------------------------------------------------------

int64_t GameOver::GetRevivalMoney(bool byAd) { return ItemsController::BonusMoney() * (byAd ? 2 : 5); }

// An ad gives 30 health and mood and twice the bonus money, a purchase 100 and five times. With a
// bonus of 1000 that is 2000 or 5000.
void GameOver::Revival(bool byAd) {
    const int amount = byAd ? 30 : 100;
    Player::AddHealth(amount);
    Player::AddMood(amount);
    Player::AddMoney(GetRevivalMoney(byAd));
    ItemsController::Instance().ReinstallBestReached();

    deathType_ = DeathType::NotDead;
    SaveManager::SaveDeathType(static_cast<int>(DeathType::NotDead));
    TimeController::SetGameOver(false);
    // Die ignores new deaths while this is set, so it has to be cleared for the revived life to
    // end again.
    revivalShown_ = false;
    Revived.Raise();
    AnalyticsAdapter::LogCharacterRevive();
}

void GameOver::BuyRevival() { PurchaseManager::Instance().PurchaseRevival(); }

void GameOver::OnPurchase(const ProductData& product) {
    // Purchases of other products arrive here too and are told apart by key.
    if (revivalProductData != nullptr && product.Key == revivalProductData->Key) Revival(false);
}

// Leaving ----------------------------------------------------------------------------------

void GameOver::ClickGoMenu() {
    SaveManager::SaveRevivalable(false);
    ClickGoMenuSafe();
}

// Leaves without touching the saved revivable mark, which ClickGoMenu clears first.
void GameOver::ClickGoMenuSafe() { MenuRequested.Raise(); }

void GameOver::TestDieAge() { Player::SetDateCurrent(Player::DateBirth().AddYears(Player::MaxAge() + 1)); }

// Warnings and bankruptcy ------------------------------------------------------------------

void GameOver::ShowWarning(Stat stat) {
    // Other stats are ignored, so they never set the clock's warning state.
    if (stat != Stat::Health && stat != Stat::Mood) return;
    warningShown_ = true;
    WarningOpened.Raise(stat);
    TimeController::SetWarning(true);
}

void GameOver::ClickCloseWarning() {
    warningShown_ = false;
    WarningClosed.Raise();
    TimeController::SetWarning(false);
}

void GameOver::OnBankrupt() {
    Sounds::BadSound();
    BankruptcyOpened.Raise();
}

void GameOver::ClickBankruptOk() { BankruptcyClosed.Raise(); }

void GameOver::ClickBankruptToShop() { BankruptcyClosed.Raise(); }

// Life -------------------------------------------------------------------------------------

void GameOver::OnEnabled() {
    if (revivalProductData == nullptr) revivalProductData = OfferCatalogue::Shared()->RevivalData;
    Listen(PurchaseManager::OnPurchaseCompleted, [this](const ProductData& product) { OnPurchase(product); });
    Listen(Player::VitalWarning, [this](Stat stat) { ShowWarning(stat); });
    Listen(Player::LifeEnded, [this](DeathType type) { Die(type); });
    Listen(ItemsController::Bankrupt, [this] { OnBankrupt(); });
    // The gate has counted the ad; the progress moves, and the last one revives.
    Listen(AdsController::OnAdCompleted, [this](AdSource source) {
        if (source == AdSource::Resuscitation) UpdateAdsCount();
    });
}

}  // namespace ll
