#pragma once
#include "engine/ui/Graphic.h"
#include "views/chance/CoinShower.h"

namespace ll {

// The coins the games throw on a win, each a coin picture that narrows and widens as it flips.
// Coins thrown inside the machine are cut to the machine's cabinet. The shower falls whichever
// game threw it, so it lives on a canvas of its own above both.
class CoinShowerView : public Graphic {
public:
    // The cabinet on the canvas, where masked coins stay.
    Rect machineArea{0, 0, 1080, 1920};

    CoinShower& Coins() { return coins_; }
    const CoinShower& Coins() const { return coins_; }

    void Draw(Renderer& renderer, const Rect& rect, Vec2 scale, float alpha) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    Sequence Throw(int number, bool insideMachine);

    CoinShower coins_;
};

}  // namespace ll
