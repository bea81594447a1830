/*
 * Scales a canvas into a window, blending four canvas pixels for each window pixel. The
 * constructor fixes the scale and the centred picture rectangle, and the other methods work from
 * these, so a new window size needs a new CanvasFit. For a partial redraw, OnScreen turns a
 * changed canvas rectangle into window pixels and Scale fills them, taking positions and weights
 * from StepAt. Scale writes nothing outside the picture, so the bars keep whatever they held.
 */
#include "platform/sdl/CanvasFit.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/RectMath.h"

namespace ll {
namespace {

// weight is b's share of 256: 0 gives a and 256 gives b. The shares add up to 256, so red's
// product still fits in 32 bits. The top byte is dropped.
Uint32 Mix(Uint32 a, Uint32 b, int weight) {
    // Red and blue, then green, each in its own lane of one multiply.
    const Uint32 rb = ((a & 0xFF00FFU) * static_cast<Uint32>(256 - weight) + (b & 0xFF00FFU) * static_cast<Uint32>(weight)) >> 8;
    const Uint32 g = ((a & 0x00FF00U) * static_cast<Uint32>(256 - weight) + (b & 0x00FF00U) * static_cast<Uint32>(weight)) >> 8;
    return (rb & 0xFF00FFU) | (g & 0x00FF00U);
}

const Uint32* Row(const SDL_Surface* surface, int y) {
    // pitch counts bytes and may include padding, so the row is found in bytes before the cast to
    // pixels.
    return static_cast<const Uint32*>(static_cast<const void*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch));
}

}  // namespace

CanvasFit::CanvasFit(int canvasWidth, int canvasHeight, int screenWidth, int screenHeight)
    : canvasWidth_(canvasWidth), canvasHeight_(canvasHeight) {
    // The smaller ratio lets both sides fit: a 1080 x 1920 canvas in a 540 x 1000 window gets
    // scale 0.5, so the picture is 540 x 960 at (0, 20).
    scale_ = std::min(static_cast<float>(screenWidth) / static_cast<float>(canvasWidth),
                      static_cast<float>(screenHeight) / static_cast<float>(canvasHeight));
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(canvasWidth) * scale_)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(canvasHeight) * scale_)));
    picture_ = {(screenWidth - w) / 2, (screenHeight - h) / 2, w, h};
}

SDL_Rect CanvasFit::OnScreen(const SDL_Rect& canvasRect) const {
    // A window pixel reads the canvas pixels either side of its centre: one more on each side.
    const int x0 = static_cast<int>(std::floor(static_cast<float>(canvasRect.x - 1) * scale_)) + picture_.x;
    const int y0 = static_cast<int>(std::floor(static_cast<float>(canvasRect.y - 1) * scale_)) + picture_.y;
    // The far edges round up as the near ones round down, so a window pixel touched only in part
    // is still redrawn.
    const int x1 = static_cast<int>(std::ceil(static_cast<float>(canvasRect.x + canvasRect.w + 1) * scale_)) + picture_.x;
    const int y1 = static_cast<int>(std::ceil(static_cast<float>(canvasRect.y + canvasRect.h + 1) * scale_)) + picture_.y;
    return RectMath::Overlap({x0, y0, x1 - x0, y1 - y0}, picture_);
}

Vec2 CanvasFit::ToCanvas(float x, float y) const {
    // Not clamped: a point on a bar lands outside the canvas.
    return {(x - static_cast<float>(picture_.x)) / scale_, (y - static_cast<float>(picture_.y)) / scale_};
}

CanvasFit::Step CanvasFit::StepAt(int screen, int origin, int canvasSize) const {
    // The halves map pixel centres to pixel centres. At scale 0.5, window pixel 0 samples 0.5 /
    // 0.5 - 0.5 = 0.5, which gives first 0 and weight 128.
    const float at = (static_cast<float>(screen - origin) + 0.5F) / scale_ - 0.5F;
    // When enlarging, the edge samples fall outside the canvas: at scale 2 pixel 0 gives -0.25,
    // which becomes 0.
    const float clamped = std::clamp(at, 0.0F, static_cast<float>(canvasSize - 1));
    const int first = std::min(static_cast<int>(clamped), canvasSize - 1);
    const int weight = first + 1 < canvasSize ? static_cast<int>(std::lround((clamped - static_cast<float>(first)) * 256.0F)) : 0;
    return {first, weight};
}

void CanvasFit::Scale(const SDL_Surface* canvas, SDL_Surface* screen, const SDL_Rect& screenRect) {
    const SDL_Rect r = RectMath::Overlap(screenRect, picture_);
    if (r.w <= 0) return;
    columns_.clear();
    // The column steps are the same for every row, so they are worked out once.
    for (int x = r.x; x < r.x + r.w; ++x) columns_.push_back(StepAt(x, picture_.x, canvasWidth_));
    for (int y = r.y; y < r.y + r.h; ++y) {
        const Step row = StepAt(y, picture_.y, canvasHeight_);
        const Uint32* top = Row(canvas, row.first);
        const Uint32* bottom = Row(canvas, std::min(row.first + 1, canvasHeight_ - 1));
        auto* out = static_cast<Uint32*>(static_cast<void*>(static_cast<Uint8*>(screen->pixels) + y * screen->pitch)) + r.x;
        for (const Step& column : columns_) {
            // Capped because the neighbour is read even where its weight is 0, as at the last
            // column.
            const int next = std::min(column.first + 1, canvasWidth_ - 1);
            *out++ = 0xFF000000U | Mix(Mix(top[column.first], top[next], column.weight),
                                       Mix(bottom[column.first], bottom[next], column.weight), row.weight);
        }
    }
}

}  // namespace ll
