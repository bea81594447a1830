/*
 * Turns the events of a life's end into panels shown, hidden and filled in. OnEnable subscribes to
 * GameOver, and its handlers touch this view's own parts, except the menu request, which changes
 * the scene. The revival offer does the most: it fills in the sums and then starts a sequence that
 * brings the content in. Parts are checked for null before use, so a missing one leaves the others
 * working.
 */
#include "views/saves/GameOverView.h"

#include <string>

#include "engine/Object.h"
#include "engine/StringFormat.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "foundation/F.h"
#include "foundation/LocalizationController.h"
#include "monetisation/AdsController.h"
#include "saves/GameOver.h"
#include "shell/HealthMoodSwitcher.h"
#include "shell/LocalizatedText.h"
#include "shell/SceneChangeManager.h"

namespace ll {
namespace {

void Show(Object* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

}  // namespace

void GameOverView::OnEnable() {
    // The revival screen stays hidden until RevivalOffered asks for it.
    Show(panels.deathField, false);
    // The range is set before any count arrives, since ShowAdsCount reads the maximum back for its
    // label.
    if (panels.adsSlider != nullptr) {
        panels.adsSlider->minValue = 0.0F;
        panels.adsSlider->maxValue = static_cast<float>(AdsController::ResuscitationAdsMax);
    }
    Listen(GameOver::DeathMessageOpened, [this](DeathType type) { ShowDeathMessage(type); });
    Listen(GameOver::DeathMessageClosed, [this] { Show(panels.messagePanel, false); });
    Listen(GameOver::AdsCountChanged, [this](int ads) { ShowAdsCount(ads); });
    Listen(GameOver::RevivalOffered, [this](Stat ranOut) { ShowRevival(ranOut); });
    Listen(GameOver::Revived, [this] { Show(panels.deathField, false); });
    Listen(GameOver::AgeFarewellOpened, [this] { Show(panels.agePanel, true); });
    Listen(GameOver::WarningOpened, [this](Stat stat) { ShowWarning(stat); });
    Listen(GameOver::WarningClosed, [this] { Show(panels.warningPanel, false); });
    Listen(GameOver::BankruptcyOpened, [this] { Show(panels.bankruptPanel, true); });
    Listen(GameOver::BankruptcyClosed, [this] { Show(panels.bankruptPanel, false); });
    Listen(GameOver::MenuRequested, [] { SceneChangeManager::OpenMenuMain(); });
}

// Any death type other than Mood gets the Health0 text.
void GameOverView::ShowDeathMessage(DeathType type) {
    if (panels.messageText != nullptr) panels.messageText->SetText(type == DeathType::Mood ? "Mood0" : "Health0");
    Show(panels.messagePanel, true);
}

// The label repeats what the slider holds, not the number passed in; without a slider it is not
// updated either. With a maximum of 5, a held value of 2 reads "2/5".
void GameOverView::ShowAdsCount(int ads) {
    if (panels.adsSlider == nullptr) return;
    panels.adsSlider->SetValue(static_cast<float>(ads));
    if (panels.adsLabel != nullptr) {
        panels.adsLabel->SetText(std::to_string(static_cast<int>(panels.adsSlider->Value())) + "/" +
                                 std::to_string(static_cast<int>(panels.adsSlider->maxValue)));
    }
}

void GameOverView::ShowRevival(Stat ranOut) {
    if (panels.switcher != nullptr) panels.switcher->Open(ranOut);
    // The same two strings go into the explanation and onto the buttons, so the sums always agree.
    const std::string byAds = "+" + F::GetString(GameOver::GetRevivalMoney(true));
    const std::string byOffer = "+" + F::GetString(GameOver::GetRevivalMoney(false));
    if (panels.revivalText != nullptr) {
        panels.revivalText->SetText(
            Format(LocalizationController::GetText("GameOverRevivalText"), AdsController::ResuscitationAdsMax, byAds, byOffer));
    }
    if (panels.revivalMoneyByAd != nullptr) panels.revivalMoneyByAd->SetText(byAds);
    if (panels.revivalMoneyByOffer != nullptr) panels.revivalMoneyByOffer->SetText(byOffer);
    // Started last, so the texts are in place before the screen shows.
    StartSequence(SlideRevivalIn());
}

// The content slides in from the side: placed off screen, shown, then brought home a frame later.
Sequence GameOverView::SlideRevivalIn() {
    // Only x moves, so the panel keeps its vertical place.
    if (panels.contentPanel != nullptr) panels.contentPanel->rect.position.x = 1000.0F;
    Show(panels.contentPanel, true);
    Show(panels.deathField, true);
    co_await NextFrame();
    // Home is x = 0, not a remembered position, so the panel must be laid out around that.
    if (panels.contentPanel != nullptr) panels.contentPanel->rect.position.x = 0.0F;
}

void GameOverView::ShowWarning(Stat stat) {
    if (panels.warningText != nullptr) panels.warningText->SetText(stat == Stat::Mood ? "Mood25" : "Health25");
    Show(panels.warningPanel, true);
}

}  // namespace ll
