#pragma once
#include <SDL.h>

#include <vector>

namespace ll::SurfacePixels {

// Drawing straight into 32-bit ARGB surfaces (the offscreen canvas and the pictures kept
// for it), four pixels at a time: SDL's software blitters blend one pixel per step and
// cost a call per copy, which made the blending most of a frame. Rectangles are cut to
// the destination; a blend puts straight colour over an opaque canvas.

// The rectangle filled with the colour: written as it is when opaque, blended otherwise.
void Fill(SDL_Surface* target, const SDL_Rect& rect, SDL_Color color);

// The part of source with its top left at (sx, sy), the size of to, put at to: copied
// when blend is false, otherwise blended by its own alpha times alpha.
void Copy(const SDL_Surface* source, int sx, int sy, SDL_Surface* target, const SDL_Rect& to, Uint8 alpha, bool blend);

// Blends and fills take the four- and one-pixel steps even where the processor has eight-pixel ones,
// so that tests on any machine hold every step to the same sums.
void TakeNarrowSteps(bool narrow);

// The columns [first, end) of a row that hold something; first == end when nothing does.
struct Span {
    int first = 0;
    int end = 0;
};

// Per row of the surface, the columns whose pixels differ from the colour.
std::vector<Span> Differing(const SDL_Surface* surface, Uint32 pixel);

// As an unblended Copy, but of each source row only the columns spans gives it (one span per
// source row): a picture premixed onto the colour already under it need not write that colour.
void CopySpans(const SDL_Surface* source, const std::vector<Span>& spans, int sx, int sy, SDL_Surface* target,
               const SDL_Rect& to);

}  // namespace ll::SurfacePixels
