#include "saves/GameOver.h"

#include <array>

#include "catalogue/ItemsController.h"
#include "core/EventManager.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "monetisation/AdsController.h"
#include "monetisation/OfferCatalogue.h"
#include "monetisation/ProductData.h"
#include "monetisation/PurchaseManager.h"
#include "platform/RandomSource.h"
#include "publisher/AnalyticsAdapter.h"
#include "saves/HealthMoodSwitcher.h"
#include "saves/SaveManager.h"
#include "shell/LocalizatedText.h"
#include "shell/SceneChangeManager.h"
#include "shell/Settings.h"

namespace ll {
namespace {

void Show(Object* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

bool Shown(const Object* object) { return object != nullptr && object->ActiveSelf(); }

int DeathSubtype() { return Random::Range(1, 4); }

}  // namespace

bool GameOver::DeathFieldShown() const { return Shown(view.deathField); }

// Death ------------------------------------------------------------------------------------

void GameOver::Die(DeathType type) {
    isReady_ = false;
    // Once a life is over, a second cause (mood after health, a clock refresh on the
    // old-age panel) would report the death again and draw a new ending.
    if (IsDeathShown() || DeathFieldShown()) return;
    deathType_ = type;
    // The warning that came with the fall is moot now, and must not hold the clock after a revival.
    if (Shown(view.warningPanel)) ClickCloseWarning();
    StartSequence(DeathSequence());
}

Sequence GameOver::DeathSequence() {
    const DeathType type = deathType_;
    AnalyticsAdapter::LogCharacterDeath(type);
    TimeController::SetGameOver(true);
    SaveManager::SaveDeathType(static_cast<int>(type));
    SaveManager::SaveDeathSubtype(DeathSubtype());

    if (type == DeathType::Age) {
        Show(view.agePanel, true);  // old age offers no revival
        co_return;
    }
    if (AdsController::ResuscitationAds() == 0) {
        if (view.messageText != nullptr) view.messageText->SetText(type == DeathType::Mood ? "Mood0" : "Health0");
        Show(view.messagePanel, true);
        co_await Until([this] { return isReady_; });
        Show(view.messagePanel, false);
    }
    UpdateAdsCount();
    if (deathType_ == DeathType::NotDead) co_return;  // the ads watched before were enough
    if (view.switcher != nullptr) view.switcher->Open(type == DeathType::Mood ? Stat::Mood : Stat::Health);
    if (view.revivalMoneyByAd != nullptr) view.revivalMoneyByAd->SetText(std::to_string(GetRevivalMoney(true)));
    if (view.revivalMoneyByOffer != nullptr) view.revivalMoneyByOffer->SetText(std::to_string(GetRevivalMoney(false)));
    // The content slides in from the side: placed off screen, shown, then brought home a frame later.
    if (view.contentPanel != nullptr) view.contentPanel->rect.position.x = 1000.0F;
    Show(view.contentPanel, true);
    Show(view.deathField, true);
    co_await NextFrame();
    if (view.contentPanel != nullptr) view.contentPanel->rect.position.x = 0.0F;
}

void GameOver::ClickReady() { isReady_ = true; }

void GameOver::ClickAd() { AdsController::ShowAd(AdSource::Resuscitation); }

void GameOver::UpdateAdsCount() {
    const int ads = AdsController::ResuscitationAds();
    if (view.adsSlider != nullptr) {
        view.adsSlider->SetValue(static_cast<float>(ads));
        if (view.adsLabel != nullptr) {
            view.adsLabel->SetText(std::to_string(static_cast<int>(view.adsSlider->Value())) + "/" +
                                   std::to_string(static_cast<int>(view.adsSlider->maxValue)));
        }
    }
    if (ads >= AdsController::ResuscitationAdsMax) {
        Revival(true);
        AdsController::SetResuscitationAds(0);
    }
}

// Revival ----------------------------------------------------------------------------------

int GameOver::GetRevivalMoney(bool byAd) { return ItemsController::BonusMoney() * (byAd ? 2 : 5); }

void GameOver::Revival(bool byAd) {
    ItemsController& items = ItemsController::Instance();
    std::array<int, BasicPossessionTypes.size()> reached{};
    for (size_t i = 0; i < reached.size(); ++i) reached[i] = items.GetLastReachedItemIndex(BasicPossessionTypes[i]);
    const int work = items.GetLastReachedWorkIndex(false);
    const int workAdditional = items.GetLastReachedWorkIndex(true);

    const int amount = byAd ? 30 : 100;
    Player::AddHealth(amount);
    Player::AddMood(amount);
    Player::AddMoney(GetRevivalMoney(byAd));

    for (size_t i = 0; i < reached.size(); ++i) {
        if (reached[i] >= 0) ItemsController::SetItem(items.ItemsOf(BasicPossessionTypes[i])[static_cast<size_t>(reached[i])], false);
    }
    if (workAdditional >= 0) ItemsController::SetWork(items.WorksAdditional[static_cast<size_t>(workAdditional)], false);
    if (work >= 0) ItemsController::SetWork(items.Works[static_cast<size_t>(work)], false);
    // The re-install goes round the usual saving: a life reloaded after its revival keeps what came back.
    items.SaveCurrentIndexes();
    ItemsController::Initiated.Raise();

    deathType_ = DeathType::NotDead;
    SaveManager::SaveDeathType(static_cast<int>(DeathType::NotDead));
    TimeController::SetGameOver(false);
    Show(view.deathField, false);
    AnalyticsAdapter::LogCharacterRevive();
}

void GameOver::BuyRevival() { PurchaseManager::Instance().PurchaseRevival(); }

void GameOver::OnPurchase(const ProductData& product) {
    if (revivalProductData != nullptr && product.Key == revivalProductData->Key) Revival(false);
}

// Leaving ----------------------------------------------------------------------------------

void GameOver::ClickGoMenu() {
    SaveManager::SaveRevivalable(false);
    ClickGoMenuSafe();
}

void GameOver::ClickGoMenuSafe() { SceneChangeManager::OpenMenuMain(); }

void GameOver::TestDieAge() { Player::SetDateCurrent(Player::DateBirth().AddYears(Player::MaxAge() + 1)); }

// Warnings and bankruptcy ------------------------------------------------------------------

void GameOver::ShowWarning(Stat stat) {
    if (stat != Stat::Health && stat != Stat::Mood) return;
    if (view.warningText != nullptr) view.warningText->SetText(stat == Stat::Mood ? "Mood25" : "Health25");
    Show(view.warningPanel, true);
    TimeController::SetWarning(true);
}

void GameOver::ClickCloseWarning() {
    Show(view.warningPanel, false);
    TimeController::SetWarning(false);
}

void GameOver::OnBankrupt() {
    Settings::BadSound();
    Show(view.bankruptPanel, true);
}

void GameOver::ClickBankruptOk() { Show(view.bankruptPanel, false); }

void GameOver::ClickBankruptToShop() { Show(view.bankruptPanel, false); }

// Life -------------------------------------------------------------------------------------

void GameOver::OnEnabled() {
    Show(view.deathField, false);
    if (view.adsSlider != nullptr) {
        view.adsSlider->minValue = 0.0F;
        view.adsSlider->maxValue = static_cast<float>(AdsController::ResuscitationAdsMax);
    }
    if (revivalProductData == nullptr) revivalProductData = OfferCatalogue::Shared()->RevivalData;
    Listen(EventManager::CustomPurchaseCompleted, [this](const ProductData& product) { OnPurchase(product); });
    // The gate has counted the ad; the progress moves, and the last one revives.
    Listen(EventManager::AdCompleted, [this](AdSource source) {
        if (source == AdSource::Resuscitation) UpdateAdsCount();
    });
}

}  // namespace ll
