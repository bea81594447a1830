#pragma once
#include <array>

#include "chance/SlotController.h"
#include "engine/Component.h"

namespace ll {

class Image;
class Label;
class Object;
class SlotSpecialNumber;

// The slot machine's screen: moves the reels' symbols and their blur copies, sinks a pressed
// button and lights its twin while the spin it started runs, and keeps the displays and buttons
// in step with the machine. The lamps and signs are SlotLights', the coins CoinShowerView's.
class SlotMachine : public Component {
public:
    struct SymbolLook {
        Object* object = nullptr;
        Image* main = nullptr;
        std::array<Image*, 2> copies{};
    };
    // A button with its lit twin on top; both sink together when pressed.
    struct PressedButton {
        Object* button = nullptr;
        Object* lit = nullptr;
        // Where it rests, whether the twin glows, and the press that moves it.
        float top = 0.0F;
        bool glowing = false;
        int press = -1;
    };
    // A paying line of the rules: how many symbols alike, and whether they are sevens.
    struct HelpRow {
        int matching;
        bool seven;
    };
    static constexpr std::array<HelpRow, 6> HelpRows{{{4, true}, {4, false}, {3, true}, {3, false}, {2, true}, {2, false}}};

    Object* field = nullptr;
    Object* help = nullptr;
    Object* tapCatcher = nullptr;
    Object* openButton = nullptr;
    Object* openButtonDisabled = nullptr;
    std::array<std::array<SymbolLook, 6>, 4> reels{};
    SlotSpecialNumber* slotWin = nullptr;
    SlotSpecialNumber* slotSum = nullptr;
    SlotSpecialNumber* slotBonus = nullptr;
    std::array<Label*, 2> stakes{};
    PressedButton start, ad, ask;
    Label* helpStake = nullptr;
    std::array<Label*, HelpRows.size()> helpTimes{};
    std::array<Label*, HelpRows.size()> helpPays{};

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Refresh();
    void ShowHelpPays(int stake);
    PressedButton& Twin(SlotButton button);
    void Press(PressedButton& twin);
    // Back up at once and unlit, as a machine opened afresh shows it.
    void Rest(PressedButton& twin);
    void Lower(PressedButton& twin, float offset);
    Sequence Pressing(PressedButton& twin);
};

// Builds the machine over the game screens (hidden), with the coin shower above it.
SlotMachine& BuildSlotMachine(Object& parent);

}  // namespace ll
