#pragma once
#include "engine/Component.h"
#include "platform/Geometry.h"

namespace ll {

class Renderer;

// A component that draws itself, for shapes the stock pieces cannot make (a turning wheel,
// tumbling coins). It draws in its object's rectangle, in the object's turn among the others.
class Graphic : public Component {
public:
    Graphic() : Component(Kind::Graphic) {}
    // rect is the object's rectangle on the canvas, scale its world scale and alpha the faded alpha.
    virtual void Draw(Renderer& renderer, const Rect& rect, Vec2 scale, float alpha) = 0;
};

}  // namespace ll
