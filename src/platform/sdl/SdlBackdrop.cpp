/*
 * Tracks which pixels of a canvas surely hold one opaque colour, using a colour and a 64-bit mask
 * per cell. Reset sizes the grid, then Clear, Solid and Mixed must be called in the order of
 * painting, since each changes what the earlier ones left. Under answers from that state.
 * Rectangles are split into cells by ForCells, which gives partly covered cells a mask and wholly
 * covered ones a range.
 */
#include "platform/sdl/SdlBackdrop.h"

#include <algorithm>

namespace ll {
namespace {

// The top byte is set whatever the alpha, so even black differs from the 0 of a cell that knows
// nothing.
Uint32 Packed(SDL_Color c) { return 0xFF000000U | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b; }

// The bits of the pixels from column x0 to x1 and row y0 to y1 (ends not included) of a cell.
uint64_t CellBits(int x0, int x1, int y0, int y1) {
    // Columns 2 to 5 and rows 1 to 3 give 0x1C for the columns, repeated in every row, and
    // 0xFFFF00 for the rows: together 0x1C1C00. Full height is a case of its own because shifting
    // a 64-bit value by 64 is undefined.
    const uint64_t columns = ((1ULL << (x1 - x0)) - 1) << x0;
    const uint64_t rows = (y1 - y0 == 8 ? ~0ULL : ((1ULL << (8 * (y1 - y0))) - 1)) << (8 * y0);
    return columns * 0x0101010101010101ULL & rows;
}

}  // namespace

void SdlBackdrop::Reset(int width, int height) {
    // Rounded up, so a width of 100 takes 13 columns and the last one reaches past the canvas.
    columns_ = (std::max(width, 0) + kCell - 1) / kCell;
    rows_ = (std::max(height, 0) + kCell - 1) / kCell;
    cells_.assign(static_cast<size_t>(columns_) * rows_, Cell{});
}

bool SdlBackdrop::Fits(int width, int height) const {
    return columns_ == (std::max(width, 0) + kCell - 1) / kCell && rows_ == (std::max(height, 0) + kCell - 1) / kCell;
}

void SdlBackdrop::Forget(const SDL_Rect& rect) {
    ForCells(
        rect,
        [&](size_t cell, uint64_t) {
            // The whole cell is dropped even when the rectangle only touches a corner of it.
            cells_[cell] = Cell{};
            return true;
        },
        [&](size_t from, size_t to) {
            std::fill(cells_.begin() + static_cast<std::ptrdiff_t>(from), cells_.begin() + static_cast<std::ptrdiff_t>(to),
                      Cell{});
            return true;
        });
}

void SdlBackdrop::Clear(SDL_Color color) { std::fill(cells_.begin(), cells_.end(), Cell{Packed(color), ~0ULL}); }

template <class Part, class Whole>
bool SdlBackdrop::ForCells(const SDL_Rect& rect, Part part, Whole whole) const {
    const int x0 = std::max(rect.x, 0);
    const int y0 = std::max(rect.y, 0);
    const int x1 = std::min(rect.x + rect.w, columns_ * kCell);
    const int y1 = std::min(rect.y + rect.h, rows_ * kCell);
    // An empty rectangle also counts as success, with neither callback called.
    if (x1 <= x0 || y1 <= y0) return true;
    // Cells wholly inside, most of a large drawing, go a row at a time.
    const int wholeX0 = (x0 + kCell - 1) / kCell;
    // For x from 5 to 27 the whole cells are 1 and 2 (wholeX0 1, wholeX1 3), while cells 0 and 3
    // go to part.
    const int wholeX1 = x1 / kCell;
    for (int cy = y0 / kCell; cy <= (y1 - 1) / kCell; ++cy) {
        const int top = cy * kCell;
        const int rowFrom = std::max(y0 - top, 0);
        const int rowTo = std::min(y1 - top, kCell);
        const size_t row = static_cast<size_t>(cy) * columns_;
        const bool wholeRow = rowFrom == 0 && rowTo == kCell && wholeX1 > wholeX0;
        for (int cx = x0 / kCell; cx <= (x1 - 1) / kCell; ++cx) {
            if (wholeRow && cx == wholeX0) {
                if (!whole(row + wholeX0, row + wholeX1)) return false;
                // The loop's own step then moves on to wholeX1, the first cell after the range.
                cx = wholeX1 - 1;
                continue;
            }
            const int left = cx * kCell;
            if (!part(row + cx, CellBits(std::max(x0 - left, 0), std::min(x1 - left, kCell), rowFrom, rowTo))) return false;
        }
    }
    return true;
}

void SdlBackdrop::Solid(const SDL_Rect& rect, SDL_Color color) {
    const Uint32 packed = Packed(color);
    // A cell keeps one colour: one painted partly in another forgets what else it knew.
    ForCells(
        rect,
        [&](size_t cell, uint64_t bits) {
            Cell& c = cells_[cell];
            c.known = c.colour == packed ? c.known | bits : bits;
            c.colour = packed;
            return true;
        },
        [&](size_t from, size_t to) {
            std::fill(cells_.begin() + static_cast<std::ptrdiff_t>(from), cells_.begin() + static_cast<std::ptrdiff_t>(to),
                      Cell{packed, ~0ULL});
            return true;
        });
}

void SdlBackdrop::Mixed(const SDL_Rect& rect) {
    ForCells(
        rect,
        [&](size_t cell, uint64_t bits) {
            // The colour stays, so a later fill in the same colour adds to the pixels still known.
            cells_[cell].known &= ~bits;
            return true;
        },
        [&](size_t from, size_t to) {
            for (size_t cell = from; cell < to; ++cell) cells_[cell].known = 0;
            return true;
        });
}

std::optional<SDL_Color> SdlBackdrop::Under(const SDL_Rect& rect) const {
    // Off the canvas nothing is drawn, and part off it is not worth the trouble.
    if (rect.w <= 0 || rect.h <= 0 || rect.x < 0 || rect.y < 0 || rect.x + rect.w > columns_ * kCell ||
        rect.y + rect.h > rows_ * kCell) {
        return std::nullopt;
    }
    // The top left pixel's cell names the only colour that can be the answer; the bounds test
    // above keeps this index within the grid.
    const Uint32 first = cells_[static_cast<size_t>(rect.y / kCell) * columns_ + rect.x / kCell].colour;
    if (first == 0) return std::nullopt;
    const auto holds = [&](size_t cell, uint64_t bits) {
        return cells_[cell].colour == first && (cells_[cell].known & bits) == bits;
    };
    const bool plain = ForCells(rect, holds, [&](size_t from, size_t to) {
        for (size_t cell = from; cell < to; ++cell) {
            if (!holds(cell, ~0ULL)) return false;
        }
        return true;
    });
    if (!plain) return std::nullopt;
    // Each cast keeps the low eight bits: 0xFF336699 gives 0x33, 0x66 and 0x99.
    return SDL_Color{static_cast<Uint8>(first >> 16), static_cast<Uint8>(first >> 8), static_cast<Uint8>(first), 255};
}

}  // namespace ll
