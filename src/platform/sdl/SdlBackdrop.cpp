#include "platform/sdl/SdlBackdrop.h"

#include "platform/sdl/RectMath.h"

#include <algorithm>

namespace ll {
namespace {

Uint32 Packed(SDL_Color c) { return 0xFF000000U | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b; }

}  // namespace

void SdlBackdrop::Reset(int width, int height) {
    columns_ = (std::max(width, 0) + kCell - 1) / kCell;
    rows_ = (std::max(height, 0) + kCell - 1) / kCell;
    cells_.assign(static_cast<size_t>(columns_) * rows_, 0);
    heldBack_.clear();
}

void SdlBackdrop::Clear(SDL_Color color) {
    heldBack_.clear();
    std::fill(cells_.begin(), cells_.end(), Packed(color));
}

std::optional<SdlBackdrop::Span> SdlBackdrop::Touched(const SDL_Rect& rect) const {
    if (rect.w <= 0 || rect.h <= 0) return std::nullopt;
    const Span span{std::max(rect.x, 0) / kCell, std::max(rect.y, 0) / kCell,
                    std::min((rect.x + rect.w - 1) / kCell, columns_ - 1), std::min((rect.y + rect.h - 1) / kCell, rows_ - 1)};
    if (rect.x + rect.w <= 0 || rect.y + rect.h <= 0 || span.x0 > span.x1 || span.y0 > span.y1) return std::nullopt;
    return span;
}

void SdlBackdrop::Solid(const SDL_Rect& rect, SDL_Color color) {
    Settle();
    const auto span = Touched(rect);
    if (!span) return;
    const Uint32 packed = Packed(color);
    // Cells wholly inside take the colour; one only partly painted keeps a colour only
    // if it already had this one.
    const auto partly = [packed](Uint32& cell) {
        if (cell != packed) cell = 0;
    };
    const int fullX0 = std::max(span->x0, (rect.x + kCell - 1) / kCell);
    const int fullX1 = std::min(span->x1 + 1, (rect.x + rect.w) / kCell);  // past the last whole one
    for (int cy = span->y0; cy <= span->y1; ++cy) {
        Uint32* row = cells_.data() + static_cast<size_t>(cy) * columns_;
        const bool rowInside = cy * kCell >= rect.y && (cy + 1) * kCell <= rect.y + rect.h;
        if (!rowInside || fullX0 >= fullX1) {
            for (int cx = span->x0; cx <= span->x1; ++cx) partly(row[cx]);
            continue;
        }
        for (int cx = span->x0; cx < fullX0; ++cx) partly(row[cx]);
        std::fill(row + fullX0, row + fullX1, packed);
        for (int cx = fullX1; cx <= span->x1; ++cx) partly(row[cx]);
    }
}

void SdlBackdrop::Mixed(const SDL_Rect& rect) {
    if (rect.w <= 0 || rect.h <= 0) return;
    if (heldBack_.size() >= kHeldBack) Settle();
    heldBack_.push_back(rect);
}

void SdlBackdrop::Settle() {
    for (const SDL_Rect& rect : heldBack_) {
        const auto span = Touched(rect);
        if (!span) continue;
        for (int cy = span->y0; cy <= span->y1; ++cy) {
            Uint32* row = cells_.data() + static_cast<size_t>(cy) * columns_;
            std::fill(row + span->x0, row + span->x1 + 1, 0U);
        }
    }
    heldBack_.clear();
}

std::optional<SDL_Color> SdlBackdrop::Under(const SDL_Rect& rect) {
    // A held-back drawing none of whose pixels lies in the rectangle changes nothing here.
    for (const SDL_Rect& held : heldBack_) {
        if (RectMath::Meet(held, rect)) {
            Settle();
            break;
        }
    }
    const auto span = Touched(rect);
    // Off the canvas nothing is drawn, and part off it is not worth the trouble.
    if (!span || rect.x < 0 || rect.y < 0 || rect.x + rect.w > columns_ * kCell || rect.y + rect.h > rows_ * kCell) return std::nullopt;
    const Uint32 first = cells_[static_cast<size_t>(span->y0) * columns_ + span->x0];
    if (first == 0) return std::nullopt;
    for (int cy = span->y0; cy <= span->y1; ++cy) {
        const Uint32* row = cells_.data() + static_cast<size_t>(cy) * columns_;
        for (int cx = span->x0; cx <= span->x1; ++cx) {
            if (row[cx] != first) return std::nullopt;
        }
    }
    return SDL_Color{static_cast<Uint8>(first >> 16), static_cast<Uint8>(first >> 8), static_cast<Uint8>(first), 255};
}

}  // namespace ll
