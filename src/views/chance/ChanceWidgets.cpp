#include "views/chance/ChanceWidgets.h"

#include "chance/ChanceFeedback.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/LocalizationController.h"
#include "shell/ShellWidgets.h"
#include "shell/Theme.h"
#include "views/chance/PlayerMoneyReadout.h"

namespace ll::ChanceWidgets {

using namespace Theme;

std::string Text(const std::string& key) { return LocalizationController::Loaded() ? LocalizationController::GetText(key) : ""; }

Object& GameScreen(Object& parent, const std::string& name, const std::string& titleKey, Color backdrop,
                   std::function<void()> onClose) {
    Object& screen = Widgets::Screen(parent, name, 20);
    Image& back = Widgets::Box(screen, "Backdrop", backdrop);
    back.GetObject().rect.Stretch();
    // Nothing below the game takes a tap while it is open.
    back.raycastTarget = true;
    Label& title = Widgets::KeyText(screen, "Title", titleKey, Type::Title, Colors::Accent, Align::Left, true);
    // Left of the buttons along the top (the slot's help starts at 748): a long or large title shrinks to fit there.
    title.GetObject().rect.Pin({0, 0}, {Space::ScreenMargin, 30}, {690, 110});
    title.GetObject().rect.pivot = {0, 0};
    title.bestFit = true;
    title.wrap = false;
    Object& close =
        Widgets::BackKeyButton(screen, "CloseButton", "emoji:✖️", Colors::SurfaceAlt, [onClose = std::move(onClose)] {
            ChanceFeedback::Back();
            onClose();
        }).GetObject();
    close.rect.Pin({1, 0}, {-Space::ScreenMargin, 30}, {112, 112});
    close.rect.pivot = {1, 0};
    screen.SetActive(false);
    return screen;
}

Label& ValueBox(Object& parent, const std::string& name, const std::string& captionKey, Vec2 at, Vec2 size, Color frame) {
    Image& box = Widgets::Box(parent, name, Color::Hex(0x24120A), Radius::Medium);
    box.outlineWidth = 4.0F;
    box.outlineColor = frame;
    Object& object = box.GetObject();
    object.rect.Pin({0, 0}, at, size);
    object.rect.pivot = {0, 0};
    Label& caption = Widgets::KeyText(object, "Caption", captionKey, Type::Small, frame, Align::Center, true);
    caption.GetObject().rect.Stretch(Space::S, Space::XS, Space::S, size.y * 0.5F);
    Label& value = Widgets::Text(object, "Value", "", Type::Heading, Colors::TextOnColor, Align::Center, true);
    value.GetObject().rect.Stretch(Space::S, size.y * 0.5F, Space::S, Space::XS);
    // Two lines in a small box: a large text size shrinks them into their halves rather than into each other.
    for (Label* line : {&caption, &value}) {
        line->bestFit = true;
        line->wrap = false;
    }
    return value;
}

Label& MoneyBox(Object& parent, Vec2 at, Vec2 size, Color frame) {
    Label& value = ValueBox(parent, "Money", "chance_money", at, size, frame);
    value.color = Colors::MoneyOnDark;
    value.GetObject().AddComponent<PlayerMoneyReadout>().value = &value;
    return value;
}

}  // namespace ll::ChanceWidgets
