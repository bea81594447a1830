#pragma once
#include <SDL.h>

#include <optional>
#include <vector>

namespace ll {

// What the frame drawn so far holds, cell by cell: one known opaque colour, or anything.
// A see-through picture about to land on one plain colour can then be copied pre-blended
// onto that colour, which the software renderer does at the speed of a plain copy.
// Cells err towards "anything": a cell is a plain colour only when it surely is. Shapes
// are drawn in pieces that meet inside cells; so that a piece does not spoil the cells
// of the next, drawings of no one colour are held back as rectangles and put into the
// cells only when something else lands on them.
class SdlBackdrop {
public:
    // Forgets everything; the canvas is width × height pixels.
    void Reset(int width, int height);
    // Every pixel of the canvas now holds the colour.
    void Clear(SDL_Color color);
    // The rectangle was filled with an opaque colour.
    void Solid(const SDL_Rect& rect, SDL_Color color);
    // Something of no one colour was drawn within the rectangle.
    void Mixed(const SDL_Rect& rect);
    // The one opaque colour every pixel of the rectangle holds, if known.
    std::optional<SDL_Color> Under(const SDL_Rect& rect);

private:
    // A cell's colour as 0xAARRGGBB; 0 is "anything" (every known colour is opaque).
    static constexpr int kCell = 8;
    struct Span {
        int x0, y0, x1, y1;  // cells touched
    };
    // The cells the rectangle touches, cut to the canvas; nothing when it misses it.
    std::optional<Span> Touched(const SDL_Rect& rect) const;
    // Puts the held-back drawings into the cells.
    void Settle();
    // A shape over its shadow draws some twenty pieces that must not spoil each other.
    static constexpr size_t kHeldBack = 32;

    int columns_ = 0;
    int rows_ = 0;
    std::vector<Uint32> cells_;
    std::vector<SDL_Rect> heldBack_;
};

}  // namespace ll
