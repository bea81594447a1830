#pragma once
#include <vector>

#include "chance/Roulette.h"
#include "engine/Component.h"
#include "engine/Geometry.h"

namespace ll {

class Button;
class Image;
class Label;
class Object;

// The roulette table's screen: keeps the chips, the cells, the labels and the start button in
// step with the table's rules, and lifts and fades the chips and cells while they blink.
class RouletteTable : public Component {
public:
    struct ChipLook {
        Object* object = nullptr;
        Label* value = nullptr;
        float lowY = 0.0F;
        float highY = 0.0F;
    };
    struct CellLook {
        Image* highlight = nullptr;
        Object* marker = nullptr;
        Image* markerImage = nullptr;
        Label* markerValue = nullptr;
    };

    Object* field = nullptr;
    Object* openButton = nullptr;
    Object* openButtonDisabled = nullptr;
    Label* status = nullptr;
    Label* lastPayout = nullptr;
    Label* total = nullptr;
    Label* bonus = nullptr;
    Label* lastNumber = nullptr;
    Button* startButton = nullptr;
    Image* startImage = nullptr;
    Label* startCaption = nullptr;
    std::vector<ChipLook> chips;
    std::vector<CellLook> cells;

    // The colour of a chip by its position, shared by the chip and the markers it leaves.
    static Color ChipColor(int chip);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Refresh();
    void Visual();
    // Starts the blink of what the table asks for, from its first chip or cell, when it asks anew.
    void FollowPrompt(const Roulette& table);
    Sequence ChipBlink(const RouletteData& data);
    Sequence CellBlink(const RouletteData& data);

    Roulette::Prompt shownPrompt_ = Roulette::Prompt::Nothing;
    int shownStarts_ = -1;
    int blink_ = 0;
    std::vector<float> chipAlpha_;
    std::vector<float> cellHighlight_;
};

// Builds the table over the game screens (hidden) and returns its screen.
RouletteTable& BuildRouletteTable(Object& parent);

}  // namespace ll
