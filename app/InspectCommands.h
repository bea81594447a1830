#pragma once

namespace ll {

// Adds to the headless driver what a player sees and hears beyond the texts:
//   rect PATH [text]   the object's rectangle on the canvas, "X Y W H" (with "text": where its label's
//                      text is drawn, which reaches past the rectangle when the text does not fit)
//   color PATH         the colour and alpha a label's text or an image is drawn in, "#RRGGBB A"
//   picture PATH       the picture an image shows
//   sounds             the sounds started since the last call, one "NAME VOLUME" a line
void AddInspectCommands();

}  // namespace ll
