#pragma once

#include "core/CharacterTypes.h"
#include "engine/Singleton.h"
#include "saves/DeathType.h"

namespace ll {

class HealthMoodSwitcher;
class Label;
class LocalizatedText;
class Slider;
struct ProductData;

// The end of a life: the death screen with its revival, the old-age farewell, the
// warnings below a quarter and the bankruptcy notice.
class GameOver : public Singleton<GameOver> {
public:
    static constexpr const char* TypeName = "GameOver";

    // The screen's parts; any may be missing.
    struct View {
        Object* messagePanel = nullptr;  // the pre-death message
        LocalizatedText* messageText = nullptr;
        Object* deathField = nullptr;  // the revival screen
        Object* contentPanel = nullptr;
        Object* agePanel = nullptr;
        Object* bankruptPanel = nullptr;
        Label* revivalMoneyByAd = nullptr;
        Label* revivalMoneyByOffer = nullptr;
        Slider* adsSlider = nullptr;
        Label* adsLabel = nullptr;
        HealthMoodSwitcher* switcher = nullptr;
        Object* warningPanel = nullptr;
        LocalizatedText* warningText = nullptr;
    };
    View view;
    // The premium offer whose grant revives the character (the offers' revival when not set).
    const ProductData* revivalProductData = nullptr;

    // Records the death in the slot, stops the clock and shows the death screen.
    // Further calls while the life is over change nothing.
    void Die(DeathType type);
    void ShowWarning(Stat stat);
    void ClickCloseWarning();
    void OnBankrupt();
    void ClickBankruptOk();
    void ClickBankruptToShop();
    void ClickReady();
    // The revival screen's ad button.
    void ClickAd();
    // Refreshes the ad progress; the fourth watched ad revives.
    void UpdateAdsCount();
    static int GetRevivalMoney(bool byAd);
    void Revival(bool byAd);
    // The revival screen's premium button: asks for the revival offer.
    void BuyRevival();
    // Leave the dead life for good: it goes to the archive.
    void ClickGoMenu();
    void ClickOpenEpitaph() { ClickGoMenu(); }
    // To the menu, leaving the slot as it is.
    void ClickGoMenuSafe();
    // Moves the game date past the maximum age: the next clock refresh ends the life.
    static void TestDieAge();

    DeathType CurrentDeath() const { return deathType_; }
    // A death is on screen: its message, the revival screen or the old-age panel.
    bool IsDeathShown() const { return deathType_ != DeathType::NotDead; }
    bool isReady() const { return isReady_; }

protected:
    void OnEnabled() override;

private:
    Sequence DeathSequence();
    bool DeathFieldShown() const;
    void OnPurchase(const ProductData& product);

    DeathType deathType_ = DeathType::NotDead;
    bool isReady_ = false;
};

}  // namespace ll
