#pragma once
#include <SDL.h>

#include <vector>

#include "platform/Geometry.h"

namespace ll {

// The canvas as a window shows it: scaled to fit the window's pixels, centred, smoothed
// (each window pixel mixes the four canvas pixels nearest its centre), with bars beside a
// canvas of another shape. A pixel of the window depends only on the canvas pixels around
// its own place, so a changed part of the canvas is shown by scaling only that part.
class CanvasFit {
public:
    CanvasFit(int canvasWidth, int canvasHeight, int screenWidth, int screenHeight);

    // The window's pixels that show some of a canvas rectangle, cut to the picture.
    SDL_Rect OnScreen(const SDL_Rect& canvasRect) const;
    // Where the canvas lies in the window's pixels.
    const SDL_Rect& Picture() const { return picture_; }
    // The canvas point under a window pixel position.
    Vec2 ToCanvas(float x, float y) const;
    // Fills a rectangle of the window's pixels (within Picture) from the canvas; both surfaces
    // are 32-bit with their colour in the low three bytes (ARGB or XRGB).
    void Scale(const SDL_Surface* canvas, SDL_Surface* screen, const SDL_Rect& screenRect);

private:
    struct Step {
        int first;   // the canvas pixel at or before the sample
        int weight;  // of the one after it, out of 256
    };
    Step StepAt(int screen, int origin, int canvasSize) const;

    int canvasWidth_;
    int canvasHeight_;
    float scale_;
    SDL_Rect picture_{};
    std::vector<Step> columns_;  // kept between calls: showing a frame allocates nothing
};

}  // namespace ll
