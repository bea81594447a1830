#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "chance/ChanceData.h"
#include "chance/SlotResult.h"
#include "engine/Event.h"
#include "engine/Singleton.h"
#include "foundation/LuckyType.h"
#include "foundation/SoundClip.h"

namespace ll {

// One symbol on a reel: its height against the centre line (up is positive).
struct SlotOne {
    int symbol = 0;
    float y = 0.0F;
};
using SlotReel = std::array<SlotOne, 6>;

// The machine's buttons whose presses it announces: the spin and the rules.
enum class SlotButton { Start, Help };

// The slot machine: a press takes the stake, the outcome is drawn at once from the weighted
// table, and four reels run and stop one after another on symbols that show it; the payout is
// the stake times the outcome's multiplier. The running total and the bonus spins belong to the
// life. The machine's screen reads what is here and listens to Changed, Opened, Pressed and
// SlotEnd, and lights the lamps and signs and throws the coins of a win itself; the reels move
// every frame while a spin runs.
class SlotController : public Singleton<SlotController> {
public:
    static constexpr const char* TypeName = "SlotController";
    static constexpr int Reels = 4;
    static constexpr int Seven = 0;
    static constexpr float SymbolStep = 140.0F;
    static constexpr float BonusK = 1.15F;
    static constexpr int BonusPerAd = 10;

    // The spin has paid what Result and slotWin say.
    static inline Event<> SlotEnd;
    // Anything the machine shows apart from what moves every frame.
    static inline Event<> Changed;
    // The machine has been opened afresh.
    static inline Event<> Opened;
    // A button was pressed, whether or not the press could start anything.
    static inline Event<SlotButton> Pressed;
    // A win of either game throws this many coins; those inside the machine land on its tray.
    static inline Event<int, bool> CoinsThrown;

    void ApplyData(SlotData data);
    const SlotData& Data() const { return data_; }
    SoundClip clipRotate, clipStop;

    // The stake for a salary: ten for every 160 of it, plus ten.
    static int StakeFor(int sumSalary);
    // The stake's multiple an outcome pays.
    static int Multiplier(int slotResultType, bool is7);
    // The sound of an outcome kind; nothing for a lone match.
    static std::optional<LuckyType> LuckFor(int slotResultType);
    // Draws the outcome (or takes Results[needVar]) and the four symbols that show it.
    SlotResult DrawOutcome(int needVar) const;

    // Run-time state.
    std::array<SlotReel, Reels> reels{};
    // How fast each reel turns, in canvas units a second; 0 once it stands.
    std::array<float, Reels> reelSpeeds{};
    SlotResult Result;
    bool isSlotActive = false;
    int bet = 0;
    float rotateSoundVolume = 1.0F;
    int64_t slotWin = 0;

    static int64_t SlotSumValue() { return Instance().sum_; }
    static void SetSlotSumValue(int64_t value);
    static int SlotBonusValue() { return Instance().bonus_; }
    static void SetSlotBonusValue(int value);
    bool IsOpen() const;
    bool isActive() const { return shown_; }
    bool isActive2() const { return helpShown_; }

    void Show();
    void Close();
    void CloseHelp();
    void PressStartDown();
    void StartSlot(int needVar);
    void PressAdDown();
    void ClickAd();
    void AdComplete();
    void PressAdTutor();
    void PressAskDown();
    void SpawnCoins(int number, bool needMask);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void SetUp();
    void Pay();
    void Move(int reel, float distance, float speed);
    Sequence Spinning();
    Sequence Reel(int reel, float runTime);
    Sequence RotationSound();

    SlotData data_;
    int64_t sum_ = 0;
    int bonus_ = 0;
    bool shown_ = false;
    bool helpShown_ = false;
    int reelsStopped_ = 0;
};

}  // namespace ll
