#pragma once
#include <cstdint>

#include "engine/Event.h"
#include "engine/Singleton.h"
#include "foundation/CharacterTypes.h"
#include "foundation/DeathType.h"

namespace ll {

struct ProductData;

// The end of a life and what may follow it: the death is recorded and the clock stops,
// four watched ads or the revival offer bring the character back, old age ends for good.
// It also holds the clock for the warnings below a quarter and tells of a bankruptcy.
// It shows nothing itself: the game over panels listen to its events.
class GameOver : public Singleton<GameOver> {
public:
    static constexpr const char* TypeName = "GameOver";

    // The message that comes before the revival screen, the first time a life ends.
    static inline Event<DeathType> DeathMessageOpened;
    static inline Event<> DeathMessageClosed;
    // The revival ads watched so far.
    static inline Event<int> AdsCountChanged;
    // The revival screen, for a life ended by this statistic running out.
    static inline Event<Stat> RevivalOffered;
    static inline Event<> Revived;
    // Old age: a farewell without revival.
    static inline Event<> AgeFarewellOpened;
    static inline Event<Stat> WarningOpened;
    static inline Event<> WarningClosed;
    static inline Event<> BankruptcyOpened;
    static inline Event<> BankruptcyClosed;
    // The player leaves the life for the menu.
    static inline Event<> MenuRequested;

    // The premium offer whose grant revives the character (the offers' revival when not set).
    const ProductData* revivalProductData = nullptr;

    // Records the death in the slot, stops the clock and opens the death's panels.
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
    // Tells the ad progress; the fourth watched ad revives.
    void UpdateAdsCount();
    static int64_t GetRevivalMoney(bool byAd);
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
    void OnPurchase(const ProductData& product);

    DeathType deathType_ = DeathType::NotDead;
    bool isReady_ = false;
    bool warningShown_ = false;
    bool revivalShown_ = false;
};

}  // namespace ll
