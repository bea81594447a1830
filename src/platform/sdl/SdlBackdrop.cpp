#include "platform/sdl/SdlBackdrop.h"

#include <algorithm>

namespace ll {
namespace {

Uint32 Packed(SDL_Color c) { return 0xFF000000U | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b; }

// The bits of the pixels from column x0 to x1 and row y0 to y1 (ends not included) of a cell.
uint64_t CellBits(int x0, int x1, int y0, int y1) {
    const uint64_t columns = ((1ULL << (x1 - x0)) - 1) << x0;
    const uint64_t rows = (y1 - y0 == 8 ? ~0ULL : ((1ULL << (8 * (y1 - y0))) - 1)) << (8 * y0);
    return columns * 0x0101010101010101ULL & rows;
}

}  // namespace

void SdlBackdrop::Reset(int width, int height) {
    columns_ = (std::max(width, 0) + kCell - 1) / kCell;
    rows_ = (std::max(height, 0) + kCell - 1) / kCell;
    cells_.assign(static_cast<size_t>(columns_) * rows_, Cell{});
}

void SdlBackdrop::Clear(SDL_Color color) {
    std::fill(cells_.begin(), cells_.end(), Cell{Packed(color), ~0ULL});
}

template <class Each>
void SdlBackdrop::ForCells(const SDL_Rect& rect, Each each, Uint32 wholeColour, uint64_t wholeBits) {
    const int x0 = std::max(rect.x, 0);
    const int y0 = std::max(rect.y, 0);
    const int x1 = std::min(rect.x + rect.w, columns_ * kCell);
    const int y1 = std::min(rect.y + rect.h, rows_ * kCell);
    if (x1 <= x0 || y1 <= y0) return;
    // Cells wholly inside, most of a large drawing, are written a row at a time.
    const int wholeX0 = (x0 + kCell - 1) / kCell;
    const int wholeX1 = x1 / kCell;
    for (int cy = y0 / kCell; cy <= (y1 - 1) / kCell; ++cy) {
        const int top = cy * kCell;
        const int rowFrom = std::max(y0 - top, 0);
        const int rowTo = std::min(y1 - top, kCell);
        const size_t row = static_cast<size_t>(cy) * columns_;
        const bool wholeRow = rowFrom == 0 && rowTo == kCell && wholeX1 > wholeX0;
        for (int cx = x0 / kCell; cx <= (x1 - 1) / kCell; ++cx) {
            if (wholeRow && cx == wholeX0) {
                const auto from = static_cast<std::ptrdiff_t>(row + wholeX0);
                const auto to = static_cast<std::ptrdiff_t>(row + wholeX1);
                for (auto cell = cells_.begin() + from; cell != cells_.begin() + to; ++cell) {
                    if (wholeColour != 0) cell->colour = wholeColour;
                    cell->known = wholeBits;
                }
                cx = wholeX1 - 1;
                continue;
            }
            const int left = cx * kCell;
            each(row + cx, CellBits(std::max(x0 - left, 0), std::min(x1 - left, kCell), rowFrom, rowTo));
        }
    }
}

void SdlBackdrop::Solid(const SDL_Rect& rect, SDL_Color color) {
    const Uint32 packed = Packed(color);
    // A cell keeps one colour: one painted partly in another forgets what else it knew.
    ForCells(
        rect,
        [&](size_t cell, uint64_t bits) {
            if (cells_[cell].colour == packed) {
                cells_[cell].known |= bits;
            } else {
                cells_[cell].colour = packed;
                cells_[cell].known = bits;
            }
        },
        packed, ~0ULL);
}

void SdlBackdrop::Mixed(const SDL_Rect& rect) {
    ForCells(rect, [&](size_t cell, uint64_t bits) { cells_[cell].known &= ~bits; }, 0, 0);
}

std::optional<SDL_Color> SdlBackdrop::Under(const SDL_Rect& rect) const {
    // Off the canvas nothing is drawn, and part off it is not worth the trouble.
    if (rect.w <= 0 || rect.h <= 0 || rect.x < 0 || rect.y < 0 || rect.x + rect.w > columns_ * kCell || rect.y + rect.h > rows_ * kCell) {
        return std::nullopt;
    }
    const Uint32 first = cells_[static_cast<size_t>(rect.y / kCell) * columns_ + rect.x / kCell].colour;
    if (first == 0) return std::nullopt;
    const int x1 = rect.x + rect.w;
    const int y1 = rect.y + rect.h;
    for (int cy = rect.y / kCell; cy <= (y1 - 1) / kCell; ++cy) {
        const int top = cy * kCell;
        const int rowFrom = std::max(rect.y - top, 0);
        const int rowTo = std::min(y1 - top, kCell);
        const size_t row = static_cast<size_t>(cy) * columns_;
        for (int cx = rect.x / kCell; cx <= (x1 - 1) / kCell; ++cx) {
            const int left = cx * kCell;
            const uint64_t bits = CellBits(std::max(rect.x - left, 0), std::min(x1 - left, kCell), rowFrom, rowTo);
            if (cells_[row + cx].colour != first || (cells_[row + cx].known & bits) != bits) return std::nullopt;
        }
    }
    return SDL_Color{static_cast<Uint8>(first >> 16), static_cast<Uint8>(first >> 8), static_cast<Uint8>(first), 255};
}

}  // namespace ll
