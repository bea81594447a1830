/*
 * Builds the shell's interface pieces as small functions that add a named child to a parent and
 * return the object or component a caller is likely to adjust. The larger pieces are made from the
 * smaller: Card, Dimmer and the buttons start from Box, KeyText from Text, and Modal from Dimmer
 * and Card. Placement is mostly left to the caller, and the child names \"Label\", \"Icon\",
 * \"Content\" and \"Card\" serve as handles for finding the parts later.
 */
#include "shell/ShellWidgets.h"

#include "engine/Canvas.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "shell/LocalizatedText.h"
#include "shell/Theme.h"

namespace ll::Widgets {

Object& Screen(Object& parent, const std::string& name, int sortOrder) {
    Object& screen = parent.AddChild(name);
    screen.rect.Stretch();
    screen.AddComponent<Canvas>().sortOrder = sortOrder;
    return screen;
}

// An Image with an empty picture name serves as the plain coloured box. The shadow colour is set
// even when the shadow is off, so a caller can turn it on later with the flag alone.
Image& Box(Object& parent, const std::string& name, Color color, float radius, bool shadow) {
    Object& box = parent.AddChild(name);
    Image& image = box.AddComponent<Image>("", color);
    image.cornerRadius = radius;
    image.shadow = shadow;
    image.shadowColor = Theme::Colors::Shadow;
    return image;
}

Image& Card(Object& parent, const std::string& name) {
    Image& card = Box(parent, name, Theme::Colors::Surface, Theme::Radius::Large, true);
    // The card takes taps itself, so that a tap on its empty area stays with the card.
    card.raycastTarget = true;
    return card;
}

Image& Picture(Object& parent, const std::string& name, const std::string& picture) {
    Object& object = parent.AddChild(name);
    Image& image = object.AddComponent<Image>(picture);
    image.preserveAspect = true;
    return image;
}

// Text shrinks to fit its rectangle by default, down to 60 percent of the asked size: a Body text
// of 44 can go down to 26.4.
Label& Text(Object& parent, const std::string& name, const std::string& text, float size, Color color, Align align, bool bold) {
    Object& object = parent.AddChild(name);
    Label& label = object.AddComponent<Label>(text);
    label.fontSize = size;
    label.color = color;
    label.align = align;
    label.bold = bold;
    label.bestFit = true;
    label.minFontSize = size * 0.6F;
    return label;
}

Label& KeyText(Object& parent, const std::string& name, const std::string& key, float size, Color color, Align align, bool bold) {
    Label& label = Text(parent, name, "", size, color, align, bold);
    // Shown when the label is enabled, so windows made before the dictionary still read well.
    label.GetObject().AddComponent<LocalizatedText>(key);
    return label;
}

Button& TextButton(Object& parent, const std::string& name, const std::string& key, Color fill, Color text,
                   std::function<void()> onClick) {
    Image& box = Box(parent, name, fill, Theme::Radius::Pill, true);
    Object& object = box.GetObject();
    object.rect.size = {640.0F, Theme::Size::ButtonHeight};
    Label& label = KeyText(object, "Label", key, Theme::Type::Body, text, Align::Center, true);
    label.GetObject().rect.Stretch(Theme::Space::L, 0, Theme::Space::L, 0);
    // A caption stays on its button whatever the text size or the language.
    label.bestFit = true;
    label.wrap = false;
    return object.AddComponent<Button>(std::move(onClick));
}

Button& IconButton(Object& parent, const std::string& name, const std::string& picture, Color fill,
                   std::function<void()> onClick) {
    Image& box = Box(parent, name, fill, Theme::Radius::Pill, true);
    Object& object = box.GetObject();
    object.rect.size = {Theme::Size::ButtonHeight, Theme::Size::ButtonHeight};
    // Insets of 28 on each side leave a 72-unit picture in the default 128-unit button. They are
    // fixed, so a caller that resizes the button resizes the picture: at 136 it is 80.
    Picture(object, "Icon", picture).GetObject().rect.Stretch(28, 28, 28, 28);
    return object.AddComponent<Button>(std::move(onClick));
}

Button& BackKeyButton(Object& parent, const std::string& name, const std::string& picture, Color fill,
                      std::function<void()> onClick) {
    Button& button = IconButton(parent, name, picture, fill, std::move(onClick));
    button.goesBack = true;
    return button;
}

Object& ScrollColumn(Object& viewport, float sidePadding) {
    auto& scroll = viewport.AddComponent<ScrollView>();
    Object& content = viewport.AddChild("Content");
    // Anchored to both sides of the viewport's top edge: a width of 0 here means no difference
    // from the viewport's width, while the height comes from the layout through fitHeight.
    content.rect.anchorMin = {0, 0};
    content.rect.anchorMax = {1, 0};
    content.rect.size = {0, 0};
    auto& layout = content.AddComponent<LayoutGroup>(LayoutDirection::Vertical, Theme::Space::M);
    layout.padding = Padding::Symmetric(sidePadding, Theme::Space::S);
    layout.childAlignment = Align::Top;
    layout.controlChildHeight = true;
    layout.fitHeight = true;
    scroll.content = &content;
    return content;
}

Image& Dimmer(Object& parent) {
    Image& dim = Box(parent, "Dim", Theme::Colors::Dim);
    dim.GetObject().rect.Stretch();
    dim.raycastTarget = true;
    return dim;
}

// The dimmer is added before the card so that the card lies over it. The result is hidden; the
// caller fills the card while it is off and activates the returned object to open the window.
Object& Modal(Object& parent, const std::string& name, Vec2 cardSize) {
    Object& modal = parent.AddChild(name);
    modal.rect.Stretch();
    Dimmer(modal);
    Card(modal, "Card").GetObject().rect.Pin({0.5F, 0.5F}, {0, 0}, cardSize);
    modal.SetActive(false);
    return modal;
}

}  // namespace ll::Widgets
