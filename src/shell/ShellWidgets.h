#pragma once
#include <functional>
#include <string>

#include "engine/Geometry.h"
#include "engine/ui/Align.h"

namespace ll {

class Object;
class Image;
class Label;
class Button;

// The few pieces every shell screen is made of, in the look of the theme: boxes and cards,
// texts of the type scale, pictures, and buttons that are never smaller than a finger.
namespace Widgets {

// A canvas filling the screen, with its sort order.
Object& Screen(Object& parent, const std::string& name, int sortOrder);
// A plain box; radius and shadow make it a card.
Image& Box(Object& parent, const std::string& name, Color color, float radius = 0.0F, bool shadow = false);
Image& Card(Object& parent, const std::string& name);
Image& Picture(Object& parent, const std::string& name, const std::string& picture);
Label& Text(Object& parent, const std::string& name, const std::string& text, float size, Color color,
            Align align = Align::Center, bool bold = false);
// A text of the dictionary, shown by its key (and again when the language changes).
Label& KeyText(Object& parent, const std::string& name, const std::string& key, float size, Color color,
               Align align = Align::Center, bool bold = false);
// A pill-shaped button with a centred caption (child "Label").
Button& TextButton(Object& parent, const std::string& name, const std::string& key, Color fill, Color text,
                   std::function<void()> onClick);
// A round button showing a picture (an emoji or our art).
Button& IconButton(Object& parent, const std::string& name, const std::string& picture, Color fill,
                   std::function<void()> onClick);
// A window's close or back button: an icon button that the back key (Escape) taps too.
Button& BackKeyButton(Object& parent, const std::string& name, const std::string& picture, Color fill,
                      std::function<void()> onClick);
// A scrolling column inside the viewport object: the viewport gets the scroll view, and the
// returned content (child "Content") lays out its children top down, growing with them.
Object& ScrollColumn(Object& viewport, float sidePadding);
// A full-screen dimmer that takes every tap below a modal window.
Image& Dimmer(Object& parent);
// A modal window: a full-screen object (returned, hidden) holding the dimmer and a centred card
// of the given size (its child "Card").
Object& Modal(Object& parent, const std::string& name, Vec2 cardSize);

}  // namespace Widgets
}  // namespace ll
