#pragma once
#include <array>
#include <vector>

#include "engine/ui/Graphic.h"

namespace ll {

// The wheel of the roulette table: wooden rim, the 37 coloured pockets with their numbers, the
// turret, and the ball, at the angles the table's spin has reached. Numbers stay upright so
// they read at any turn.
class RouletteWheelView : public Graphic {
public:
    RouletteWheelView();
    void Draw(Renderer& renderer, const Rect& rect, Vec2 scale, float alpha) override;

private:
    void AddWedge(std::vector<Vec2>& into, Vec2 centre, float from, float to, float inner, float outer) const;
    void AddSpoke(Vec2 centre, float angle, float length, float width);

    std::vector<Vec2> red_, black_, green_, gold_;
    std::array<Vec2, 37> numberSizes_{};
    float measuredAt_ = -1.0F;
};

}  // namespace ll
