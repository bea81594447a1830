#pragma once

namespace ll {

// Adds "screenshot FILE.png" to the headless driver: the current frame drawn offscreen
// (SDL's software renderer, no display needed) and saved as a PNG of the whole canvas.
// From the first screenshot on, layouts measure text with the real fonts.
void AddScreenshotCommand();

// Lays every canvas out again with the fonts a screenshot draws with (loading them the first
// time), so that a text measured from now on is measured as it is drawn.
void MeasureTextAsDrawn();

}  // namespace ll
