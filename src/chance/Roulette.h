#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chance/ChanceData.h"
#include "engine/Event.h"
#include "engine/Singleton.h"

namespace ll {

// One chip of the table: its stake, and whether it is the one chosen.
struct Chip {
    int bet = 0;
    bool raised = false;

    void Initiate(int newRating) { bet = newRating; }
    void Activate() { raised = true; }
    void Deactivate() { raised = false; }
};

// One cell of the betting layout, and whether the chosen chip lies on it.
struct RouletteCell {
    const RouletteCellData* data = nullptr;
    bool marked = false;

    int xBet() const { return data->xBet; }
    const std::vector<int>& numbers() const { return data->numbers; }
    bool Covers(int number) const;
};

// The roulette table: the player picks a chip and a cell, the stake is taken, the ball is rolled
// frame by frame until it settles in a pocket, and a winning cell pays its multiple of the stake.
// The running total and the bonus spins belong to the life. The table's screen reads what is
// here and listens to Changed; the wheel's angles move every frame while a spin runs.
class Roulette : public Singleton<Roulette> {
public:
    static constexpr const char* TypeName = "Roulette";
    static constexpr float BallStartHeight = 389.0F;
    static constexpr float PayingSeconds = 0.6F;
    static constexpr float BonusK = 1.1F;
    static constexpr int BonusPerAd = 10;

    static inline Event<> ChipChanged;
    static inline Event<> RouletteEnd;
    // Anything the table shows apart from the turning wheel: status, choices, labels, buttons.
    static inline Event<> Changed;

    void ApplyData(RouletteData data);
    const RouletteData& Data() const { return data_; }

    std::vector<Chip> Chips;
    std::vector<RouletteCell> RouletteCells;

    // Run-time state.
    int currentChip = -1;
    int currentCell = -1;
    int bet = 0;
    bool isRouletting = false;
    std::string statusKey;
    // What the table asks the player to pick, which its screen makes blink; a new count of starts
    // begins the blink again from its first chip or cell.
    enum class Prompt { Nothing, Chip, Cell };
    Prompt prompt = Prompt::Nothing;
    int promptStarts = 0;
    std::optional<int64_t> lastPayout;
    int lastNumber = -1;
    bool startEnabled = false;
    // The wheel: the ball's and the wheel's angles in degrees and the ball's distance from the middle.
    float ballAngle = 0.0F;
    float wheelAngle = 0.0F;
    float ballHeight = BallStartHeight;
    bool ballShown = false;

    static int64_t RouletteSumValue() { return Instance().sum_; }
    static void SetRouletteSumValue(int64_t value);
    static int RouletteBonusValue() { return Instance().bonus_; }
    static void SetRouletteBonusValue(int value);
    // Open from the minimum age, or always with the testing switch.
    bool IsOpen() const;
    // The table is shown.
    bool isActive() const { return shown_; }

    void Show();
    void Close();
    void ChangeChip(int chip);
    void ChangeChoise(int cell);
    void StartRotate();
    void ClickAd();
    void AdComplete();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void SetUp();
    void RefreshStart();
    void Ask(Prompt asked);
    void StopAsking(Prompt asked);
    void Pay(int number);
    Sequence Spinning();
    Sequence RotationSound();

    RouletteData data_;
    int64_t sum_ = 0;
    int bonus_ = 0;
    bool shown_ = false;
    int rotationSound_ = -1;
};

}  // namespace ll
