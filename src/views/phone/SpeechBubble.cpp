/*
 * Builds the bubble's box with a centred label inside it and returns plain pointers to the pieces,
 * which live in the parent's object tree.
 */
#include "views/phone/SpeechBubble.h"

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/ShellWidgets.h"
#include "shell/Theme.h"

namespace ll {

SpeechBubble SpeechBubble::Make(Object& parent, const std::string& name, Vec2 anchor, Vec2 offset, Vec2 size) {
    Image& box = Widgets::Box(parent, name, Theme::Colors::Surface, Theme::Radius::Large, true);
    box.GetObject().rect.Pin(anchor, offset, size);
    box.raycastTarget = true;
    Label& text = Widgets::Text(box.GetObject(), "Text", "", Theme::Type::Small, Theme::Colors::Text, Align::Center);
    text.GetObject().rect.Stretch(Theme::Space::M, Theme::Space::S, Theme::Space::M, Theme::Space::S);
    text.bestFit = true;
    // Switched off after its parts are built; it stays hidden until the holder of the struct
    // activates it.
    box.GetObject().SetActive(false);
    return {&box.GetObject(), &box, &text};
}

}  // namespace ll
