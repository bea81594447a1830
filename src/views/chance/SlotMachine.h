#pragma once
#include <array>
#include <vector>

#include "engine/Component.h"

namespace ll {

class Image;
class Label;
class Object;
class SlotSpecialNumber;

// The slot machine's screen: moves the reels' symbols and their blur copies, lights the lamps,
// signs and the fire of the top sign, and keeps the displays and buttons in step with the machine.
class SlotMachine : public Component {
public:
    struct SymbolLook {
        Object* object = nullptr;
        Image* main = nullptr;
        std::array<Image*, 2> copies{};
    };
    struct PressedButton {
        Object* button = nullptr;
        Object* lit = nullptr;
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
    Object* topFire = nullptr;
    Image* topSign = nullptr;
    std::array<std::array<SymbolLook, 6>, 4> reels{};
    std::vector<Image*> lamps;
    std::array<Image*, 3> signs{};
    std::array<Label*, 3> signTexts{};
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
};

// Builds the machine over the game screens (hidden), with the coin shower above it.
SlotMachine& BuildSlotMachine(Object& parent);

}  // namespace ll
