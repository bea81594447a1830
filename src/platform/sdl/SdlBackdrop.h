#pragma once
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace ll {

// What the frame drawn so far holds, pixel by pixel: one known opaque colour, or anything.
// A see-through picture about to land on one plain colour can then be copied pre-blended
// onto that colour, which the software renderer does at the speed of a plain copy.
// The canvas is kept in cells of 8 × 8 pixels, each with one colour and a bit for each of
// its pixels that surely holds it, so shapes drawn in pieces that meet inside a cell (a
// round corner beside its band, an emoji on a round button) neither spoil nor hide what
// the rest of the cell holds.
class SdlBackdrop {
public:
    // Forgets everything; the canvas is width × height pixels.
    void Reset(int width, int height);
    // Forgets what it knew of the cells the rectangle touches, for a frame drawn only there:
    // cells elsewhere are never asked about, and forgetting all of them costs a whole canvas.
    void Forget(const SDL_Rect& rect);
    bool Fits(int width, int height) const;
    // Every pixel of the canvas now holds the colour.
    void Clear(SDL_Color color);
    // The rectangle was filled with an opaque colour.
    void Solid(const SDL_Rect& rect, SDL_Color color);
    // Something of no one colour was drawn within the rectangle.
    void Mixed(const SDL_Rect& rect);
    // The one opaque colour every pixel of the rectangle holds, if known.
    std::optional<SDL_Color> Under(const SDL_Rect& rect) const;

private:
    static constexpr int kCell = 8;
    // Calls part(cell index, bits of the cell's pixels inside the rectangle) for every cell the
    // rectangle touches on the canvas but covers only partly, and whole(first, past the last)
    // for each row of cells it covers wholly; stops, returning false, when one returns false.
    template <class Part, class Whole>
    bool ForCells(const SDL_Rect& rect, Part part, Whole whole) const;

    int columns_ = 0;
    int rows_ = 0;
    struct Cell {
        Uint32 colour = 0;   // 0xAARRGGBB, opaque; 0 knows nothing
        uint64_t known = 0;  // bit 8 × row + column: that pixel holds the colour
    };
    std::vector<Cell> cells_;
};

}  // namespace ll
