#pragma once
#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Object.h"

namespace ll {

// Pins a piece made by the widgets (any of its components, or its object) and hands back its object,
// so that a panel reads as a list of placements.
inline Object& Pin(Object& object, Vec2 anchor, Vec2 offset, Vec2 size) {
    object.rect.Pin(anchor, offset, size);
    return object;
}
inline Object& Pin(Component& piece, Vec2 anchor, Vec2 offset, Vec2 size) { return Pin(piece.GetObject(), anchor, offset, size); }

}  // namespace ll
