/*
 * Builds the object tree of the detail panel in code and hands its parts, colours and click
 * handlers to the ItemFormBig component, which later only fills and switches them. Blocks are
 * pinned at fixed offsets from the card's top, and three alternatives share one place at its foot.
 * Some parts are fetched by child name, so those names must stay as the widgets create them. The
 * panel is left hidden until a Show opens it.
 */
#include "views/catalogue/ItemFormBigScreen.h"

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "shell/ShellWidgets.h"
#include "shell/Theme.h"
#include "views/catalogue/ItemFormBig.h"
#include "views/catalogue/RequirementForm.h"

namespace ll {
namespace {

using namespace Theme;

// The blocks below are laid out by hand within this height: name from 470 to 566, description 580
// to 760, figures 780 to 860, requirements 890 to 1470. Making one taller means moving those under
// it.
constexpr Vec2 CardSize{1000, 1680};

// Returns the object it was given, so creating, pinning and keeping a reference fit in one
// expression.
Object& Pinned(Object& object, Vec2 anchor, Vec2 offset, Vec2 size) {
    object.rect.Pin(anchor, offset, size);
    return object;
}

// A picture and a figure, as the price and the monthly figure stand in one row.
Label& Figure(Object& row, const char* name, const char* icon, Object*& objectOut) {
    Object& figure = row.AddChild(name);
    // Only a size, since the row's LayoutGroup sets the position. Inside, the value starts at 72,
    // past the 60 wide icon, and its 228 fill the 300.
    figure.rect.size = {300, 80};
    Pinned(Widgets::Picture(figure, "Icon", icon).GetObject(), {0, 0.5F}, {0, 0}, {60, 60});
    Label& value = Widgets::Text(figure, "Value", "", Type::Heading, Colors::Text, Align::Left, true);
    Pinned(value.GetObject(), {0, 0.5F}, {72, 2}, {228, 80});
    // Hands back the whole figure, so that icon and number can be hidden together.
    objectOut = &figure;
    return value;
}

}  // namespace

// The component sits on the holder and only the child panel is switched on and off, so hiding the
// panel leaves the component's own object active. The button handlers capture the form by
// reference, which holds because they live beneath its holder.
ItemFormBig& BuildItemFormBig(Object& canvas) {
    Object& holder = canvas.AddChild("ItemFormBig");
    holder.rect.Stretch();
    auto& form = holder.AddComponent<ItemFormBig>();
    form.ColorNormal = Colors::Text;
    form.ColorBad = Colors::Danger;
    form.ColorItemReached = Colors::Accent.WithAlpha(0.45F);
    form.ColorItemNotReached = Colors::BackgroundDeep;
    form.BackgroundNormal = Colors::Surface;
    form.BackgroundPremium = Color::Hex(0xFFF4D6);
    form.ButtonDisabled = Colors::Disabled;
    form.ButtonNormal = Colors::Primary;
    form.ButtonPremium = Colors::Accent;
    // The order matters: CheckButton takes index 0 for an enabled button and 1 for a disabled one.
    form.getLabelColors = {Colors::TextOnColor, Colors::TextOnDisabled};

    Object& panel = holder.AddChild("Panel");
    panel.rect.Stretch();
    // Makes the dimmed area around the card a button that closes the panel.
    Widgets::Dimmer(panel).GetObject().AddComponent<Button>([&form] { form.ClickClose(); });
    Image& card = Widgets::Card(panel, "Content");
    Object& content = card.GetObject();
    // Low on the screen: the notices of the game speak at the top.
    content.rect.Pin({0.5F, 1}, {0, -Space::L}, CardSize);
    form.panel = &panel;
    form.content = &content;
    form.background = &card;

    Image& splash = Widgets::Box(content, "Splash", Colors::BackgroundDeep, Radius::Large);
    Pinned(splash.GetObject(), {0.5F, 0}, {0, Space::M}, {CardSize.x - Space::M * 2, 420});
    form.splash = &splash;
    Image& glow = Widgets::Box(splash.GetObject(), "Glow", Colors::Surface.WithAlpha(0.5F), Radius::Pill);
    Pinned(glow.GetObject(), {0.5F, 0.5F}, {0, 0}, {360, 360});
    form.picture = &Widgets::Picture(splash.GetObject(), "Picture", "");
    Pinned(form.picture->GetObject(), {0.5F, 0.5F}, {0, 0}, {280, 280});
    Widgets::BackKeyButton(content, "CloseButton", "emoji:✖️", Colors::Surface, [&form] { form.ClickClose(); })
        .GetObject()
        .rect.Pin({1, 0}, {-Space::L, Space::L}, {112, 112});

    const float textWidth = CardSize.x - Space::XL * 2;
    // Name and description start with an empty key; Opening sets the real ones for each record.
    form.nameText = &Widgets::KeyText(content, "Name", "", Type::Title, Colors::Text, Align::Center, true);
    Pinned(form.nameText->GetObject(), {0.5F, 0}, {0, 470}, {textWidth, 96});
    form.descriptionText = &Widgets::KeyText(content, "Description", "", Type::Body, Colors::TextMuted, Align::Top);
    form.descriptionText->bestFit = false;
    Pinned(form.descriptionText->GetObject(), {0.5F, 0}, {0, 580}, {textWidth, 180});
    form.hiddenDescription.Build(*form.descriptionText, textWidth);

    Object& figures = Pinned(content.AddChild("Figures"), {0.5F, 0}, {0, 780}, {textWidth, 80});
    auto& row = figures.AddComponent<LayoutGroup>(LayoutDirection::Horizontal, Space::M);
    row.childAlignment = Align::Center;
    // The price gets its own reference because jobs, courses and free items hide it while the
    // monthly figure stays. With the plus, the row needs 300 + 48 + 300 = 648 and two gaps.
    form.priceText = &Figure(figures, "Price", "emoji:💰", form.priceObject);
    Object& plus = figures.AddChild("Plus");
    plus.rect.size = {48, 80};
    Widgets::Text(plus, "Value", "+", Type::Heading, Colors::TextMuted, Align::Center, true).GetObject().rect.Stretch();
    form.plus = &plus;
    // A local is enough: the monthly figure is never hidden by itself, only with the whole row.
    Object* monthly = nullptr;
    form.monthlyText = &Figure(figures, "Monthly", "emoji:📆", monthly);
    // Looked up by the name Figure gives it. Each Show replaces this picture, with a calendar for
    // a cost and banknotes for a salary.
    form.monthlyIcon = monthly->Find("Icon")->GetComponent<Image>();
    form.figures = &figures;
    Image& owned = Widgets::Box(content, "Owned", Colors::Secondary.WithAlpha(0.16F), Radius::Pill);
    // Stands at the height of the figures row; for a course, Show turns on exactly one of the two.
    Pinned(owned.GetObject(), {0.5F, 0}, {0, 780}, {420, 80});
    Pinned(Widgets::Picture(owned.GetObject(), "Icon", "emoji:✅").GetObject(), {0, 0.5F}, {Space::M, 0}, {52, 52});
    Widgets::KeyText(owned.GetObject(), "Label", "card_owned", Type::Caption, Colors::SecondaryDark, Align::Center, true)
        .GetObject()
        .rect.Stretch(Space::XL + Space::M, 0, Space::M, 0);
    form.ownedMark = &owned.GetObject();

    Object& requirements = Pinned(content.AddChild("Requirements"), {0.5F, 0}, {0, 890}, {textWidth + Space::L, 580});
    Pinned(
        Widgets::KeyText(requirements, "Title", "panel_needs", Type::Caption, Colors::TextMuted, Align::Left, true).GetObject(),
        {0, 0}, {Space::S, 0}, {600, 52});
    // Starts below the 52 high title and ends at 64 + 512 = 576, just inside the area's 580.
    Object& lines = Pinned(requirements.AddChild("Lines"), {0, 0}, {0, 64}, {textWidth + Space::L, 512});
    auto& grid = lines.AddComponent<LayoutGroup>(LayoutDirection::Grid, Space::S);
    // Cells take the size RequirementForm declares, so a change there carries over, but two
    // columns must still fit the width of the lines.
    grid.cellSize = {RequirementForm::Width, RequirementForm::Height};
    grid.columns = 2;
    form.requirementsArea = &requirements;
    form.requirementParent = &lines;

    // The caption key is only a start value; each Show sets the one for its record.
    Button& get = Widgets::TextButton(content, "GetButton", "panel_buy", Colors::Primary, Colors::TextOnColor,
                                      [&form] { form.ClickGet(); });
    Pinned(get.GetObject(), {0.5F, 1}, {0, -Space::L}, {640, Size::ButtonHeight});
    form.getButton = get.GetObject().GetComponent<Image>();
    form.getAction = &get;
    // The component changes this label's colour and text, and Show expects a LocalizatedText
    // beside it.
    form.getLabel = get.GetObject().Find("Label")->GetComponent<Label>();

    Button& ad =
        Widgets::TextButton(content, "AdButton", "panel_work_ad", Colors::Accent, Colors::Text, [&form] { form.ClickAd(); });
    // The same place and size as the get button and the badge below. CheckButton keeps at most one
    // of the three on.
    Pinned(ad.GetObject(), {0.5F, 1}, {0, -Space::L}, {640, Size::ButtonHeight});
    Pinned(Widgets::Picture(ad.GetObject(), "Icon", "emoji:📺").GetObject(), {0, 0.5F}, {Space::L, 0}, {64, 64});
    // The left inset adds up the icon's margin, its width of 64 and a small gap, so the caption
    // starts clear of the icon.
    ad.GetObject().Find("Label")->rect.Stretch(Space::L + 64 + Space::S, 0, Space::L, 0);
    form.adButton = &ad.GetObject();

    Image& current = Widgets::Box(content, "Current", Colors::Secondary.WithAlpha(0.16F), Radius::Pill);
    Pinned(current.GetObject(), {0.5F, 1}, {0, -Space::L}, {640, Size::ButtonHeight});
    Pinned(Widgets::Picture(current.GetObject(), "Icon", "emoji:✅").GetObject(), {0, 0.5F}, {Space::L, 0}, {64, 64});
    Widgets::KeyText(current.GetObject(), "Label", "card_current", Type::Body, Colors::SecondaryDark, Align::Center, true)
        .GetObject()
        .rect.Stretch(Space::XL * 2, 0, Space::L, 0);
    form.currentBadge = &current.GetObject();
    // Hidden last, once all is wired; isActive reads this flag, so CheckButton and ClickClose do
    // nothing until Opening sets it.
    panel.SetActive(false);
    return form;
}

}  // namespace ll
