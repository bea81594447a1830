#pragma once
#include "engine/Geometry.h"
#include "platform/render/Renderer.h"

namespace ll {

// Draws the running scene: canvases by sort order (ties in tree order), and inside
// each the objects in sibling order, every UI component of an object in the order it
// was added, then its children. Masks clip what lies below them; alphas multiply down.
void DrawScene(Renderer& renderer, Color background);

// Makes layouts measure text with the renderer's real fonts from now on, so that what
// is laid out is what is drawn. Call once the renderer exists; it must outlive the game.
void MeasureTextWith(Renderer& renderer);

}  // namespace ll
