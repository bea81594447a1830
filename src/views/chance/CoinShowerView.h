#pragma once
#include "engine/ui/Graphic.h"

namespace ll {

// The coins of the slot machine's shower, each a coin picture that narrows and widens as it
// flips. Coins thrown inside the machine are cut to the machine's cabinet.
class CoinShowerView : public Graphic {
public:
    // The cabinet on the canvas, where masked coins stay.
    Rect machineArea{0, 0, 1080, 1920};

    void Draw(Renderer& renderer, const Rect& rect, Vec2 scale, float alpha) override;
};

}  // namespace ll
