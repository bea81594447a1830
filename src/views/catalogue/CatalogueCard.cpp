/*
 * Builds the widget tree of a catalogue card and switches its looks. Build creates the parts once,
 * with the reason and both state badges hidden, and returns a struct of plain pointers into that
 * tree; the objects are children of the list, so the pointers hold only as long as those objects
 * do. ShowItem fills in a possession's texts and figures. The other methods can be repeated as the
 * game changes, since they only set colours, fading, visibility and the reason's text.
 */
#include "views/catalogue/CatalogueCard.h"

#include "catalogue/Availability.h"
#include "catalogue/Item.h"
#include "core/Player.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/F.h"
#include "shell/LocalizatedText.h"
#include "shell/ShellWidgets.h"
#include "shell/Theme.h"
#include "views/catalogue/AvailabilityText.h"

namespace ll {
namespace {

using namespace Theme;

// Hands the same object back, so that a widget can be placed within the expression that creates
// it.
Object& Pinned(Object& object, Vec2 anchor, Vec2 offset, Vec2 size) {
    object.rect.Pin(anchor, offset, size);
    return object;
}

// A small picture and a text side by side, as the price and the monthly figure are shown.
Label& Figure(Object& parent, const std::string& name, const char* icon, float x, float width, Object*& objectOut) {
    // An anchor y of 1 is the card's bottom edge and y grows downwards, so the negative offset
    // lifts the figure off that edge.
    Object& figure = Pinned(parent.AddChild(name), {0, 1}, {x, -Space::M}, {width, 56});
    Pinned(Widgets::Picture(figure, "Icon", icon).GetObject(), {0, 0.5F}, {0, 0}, {44, 44});
    Label& value = Widgets::Text(figure, "Value", "", Type::Caption, Colors::Text, Align::Left, true);
    // The value starts 8 units after the 44 wide icon and takes the rest of the figure: at a width
    // of 190 that leaves 138 for the text.
    Pinned(value.GetObject(), {0, 0.5F}, {52, 2}, {width - 52, 56});
    // The caller gets the holder as well as the label, so that icon and text can be hidden or
    // faded together.
    objectOut = &figure;
    return value;
}

}  // namespace

CatalogueCard CatalogueCard::Build(Object& list, const std::string& name, const std::string& buttonKey,
                                   std::function<void()> onButton) {
    CatalogueCard card;
    Image& background = Widgets::Box(list, name, Colors::Surface, Radius::Medium, true);
    background.raycastTarget = true;
    card.background = &background;
    Object& root = background.GetObject();
    // Only the height is fixed here. The width comes from the list's layout, which has to control
    // the width of its children.
    root.rect.size = {0, Height};
    card.root = &root;

    card.pictureTile = &Widgets::Box(root, "PictureTile", Colors::BackgroundDeep, Radius::Medium);
    Pinned(card.pictureTile->GetObject(), {0, 0.5F}, {Space::M, 0}, {PictureSize, PictureSize});
    card.picture = &Widgets::Picture(card.pictureTile->GetObject(), "Picture", "");
    card.picture->GetObject().rect.Stretch(Space::M, Space::M, Space::M, Space::M);

    const float textLeft = Space::M * 2 + PictureSize;
    // Negative because it is what the picture and the action take away from the card's width.
    // Writing m for Space::M, textLeft is 2m + 200 and this is -(4m + 436), so a card 920 wide
    // leaves 484 - 4m for the text.
    const float textWidth = -(textLeft + ActionWidth + Space::M * 2);  // added to the card's width
    card.name = &Widgets::Text(root, "Name", "", Type::Body, Colors::Text, Align::Left, true);
    Object& nameObject = card.name->GetObject();
    // The two anchors span the card from left to right, which is what makes size.x an addition to
    // the card's width instead of a width of its own.
    nameObject.rect.anchorMin = {0, 0};
    nameObject.rect.anchorMax = {1, 0};
    nameObject.rect.pivot = {0, 0};
    nameObject.rect.position = {textLeft, Space::M};
    nameObject.rect.size = {textWidth, 60};

    // The description and its placeholder share one area, which a reason for a greyed card replaces.
    Object& about = root.AddChild("About");
    about.rect.Stretch();
    card.about = &about;
    card.description = &Widgets::Text(about, "Description", "", Type::Small, Colors::TextMuted, Align::TopLeft);
    // A long description shrinks rather than run into the price line.
    card.description->minFontSize = Type::Small * 0.75F;
    Object& descriptionObject = card.description->GetObject();
    // The about object covers the whole card, so the name's rect means the same column inside it,
    // and only the top and the height differ. The name's rect must be complete before this copy.
    descriptionObject.rect = nameObject.rect;
    descriptionObject.rect.position.y = Space::M + 68;
    descriptionObject.rect.size.y = 84;
    // The placeholder measures the text at the width the card has in a list.
    card.hiddenDescription.Build(*card.description, ListWidth + textWidth);

    // A child of the root and not of about, because ShowReason hides about while the reason is
    // shown.
    card.reason = &Widgets::Text(root, "Reason", "", Type::Small, Colors::Danger, Align::TopLeft);
    card.reason->minFontSize = Type::Small * 0.75F;
    card.reason->GetObject().rect = descriptionObject.rect;
    card.reason->GetObject().SetActive(false);

    Object* price = nullptr;
    card.price = &Figure(root, "Price", "emoji:💰", textLeft, FigureWidth, price);
    card.priceObject = price;
    Object* get = nullptr;
    // Stands on the very spot of the price. Build hides neither of the two, so each card kind has
    // to choose which one shows.
    card.getText = &Figure(root, "Get", "emoji:🎁", textLeft, FigureWidth, get);
    card.getText->color = Colors::Secondary;
    card.getObject = get;
    Object* monthly = nullptr;
    card.monthly = &Figure(root, "Monthly", "emoji:📆", textLeft + FigureStep, FigureWidth, monthly);
    card.monthlyObject = monthly;

    Image& button = Widgets::Box(root, "Button", Colors::Primary, Radius::Pill, true);
    Pinned(button.GetObject(), {1, 0.5F}, {-Space::M, 0}, {ActionWidth, Size::ButtonHeight});
    card.button = &button;
    card.buttonAction = &button.GetObject().AddComponent<Button>(std::move(onButton));
    card.buttonLabel =
        &Widgets::KeyText(button.GetObject(), "Label", buttonKey, Type::Caption, Colors::TextOnColor, Align::Center, true);
    // Right of its mark the caption has a narrow room: a large text size shrinks it to fit there.
    card.buttonLabel->GetObject().rect.Stretch(Space::S + 48 + Space::XS, 0, Space::S, 0);
    card.buttonLabel->bestFit = true;
    card.buttonLabel->wrap = false;
    card.availableMark = &Pinned(Widgets::Picture(button.GetObject(), "Available", "emoji:▶️").GetObject(), {0, 0.5F},
                                 {Space::S, 0}, {48, 48});
    // Both marks share one place at the button's left end. SetButtonActive does not choose between
    // them, so the card kind must switch them along with the button's look.
    card.unavailableMark =
        &Pinned(Widgets::Picture(button.GetObject(), "Unavailable", "emoji:🔒").GetObject(), {0, 0.5F}, {Space::S, 0}, {48, 48});

    // This badge and the past one below take the button's anchor, offset and size, so a card that
    // shows either of them has to hide the button.
    Image& current = Widgets::Box(root, "Current", Colors::Secondary.WithAlpha(0.16F), Radius::Pill);
    Pinned(current.GetObject(), {1, 0.5F}, {-Space::M, 0}, {ActionWidth, Size::ButtonHeight});
    Pinned(Widgets::Picture(current.GetObject(), "Icon", "emoji:✅").GetObject(), {0, 0.5F}, {Space::S, 0}, {48, 48});
    Widgets::KeyText(current.GetObject(), "Label", "card_current", Type::Caption, Colors::SecondaryDark, Align::Center, true)
        .GetObject()
        .rect.Stretch(Space::L + Space::S, 0, Space::S, 0);
    card.currentBadge = &current.GetObject();
    current.GetObject().SetActive(false);

    Image& past = Widgets::Box(root, "Past", Colors::BarTrack, Radius::Pill);
    Pinned(past.GetObject(), {1, 0.5F}, {-Space::M, 0}, {ActionWidth, Size::ButtonHeight});
    Widgets::KeyText(past.GetObject(), "Label", "card_past", Type::Caption, Colors::TextMuted, Align::Center, true)
        .GetObject()
        .rect.Stretch(Space::S, 0, Space::S, 0);
    card.pastBadge = &past.GetObject();
    past.GetObject().SetActive(false);
    return card;
}

// Meant to run once for a card, as each call adds the LocalizatedText components again. The
// figures are written as plain strings, so a later change of the item's cost shows only after
// another call.
void CatalogueCard::ShowItem(const Item& item, const std::string& getKey) {
    picture->picture = item.picture;
    name->GetObject().AddComponent<LocalizatedText>(item.NameKey());
    description->GetObject().AddComponent<LocalizatedText>(item.DescriptionKey());
    getText->GetObject().AddComponent<LocalizatedText>(getKey);
    price->SetText(F::GetString(item.Cost()));
    monthly->SetText(F::GetString(item.costMonth));
}

void CatalogueCard::ShowReason(const Availability& answer, int64_t priceShown, int64_t monthlyShown) {
    const std::string text = AvailabilityText(answer);
    // Checks come again and again with the same answer, and an unchanged text is left alone to
    // spare the label the work.
    if (text != reason->Text()) reason->SetText(text);
    reason->GetObject().SetActive(!text.empty());
    // Ads that earn a pet are an invitation, not a lock: they read in the colour of a way forward.
    reason->color = answer.why == Availability::Why::Ads ? Colors::SecondaryDark : Colors::Danger;
    about->SetActive(text.empty());
    // Figures redden only when money is the reason. With 500 in hand, a price of 800 turns red
    // while a monthly 100 keeps its colour. A figure left at its default of 0 reddens only if the
    // money is below zero.
    const bool dear = answer.why == Availability::Why::Money;
    price->color = dear && Player::Money() < priceShown ? Colors::Danger : priceColor_;
    monthly->color = dear && Player::Money() < monthlyShown ? Colors::Danger : Colors::Text;
}

void CatalogueCard::SetPriceColor(Color color) {
    // Kept so that ShowReason can return to this colour once the price is within reach; without it
    // the next check would undo the choice.
    priceColor_ = color;
    price->color = color;
}

void CatalogueCard::SetButtonActive(bool active) {
    // Only the look changes. The Button component is not touched here, so onButton has to deal
    // with a tap on a greyed button itself.
    button->color = active ? Theme::Colors::Primary : Theme::Colors::Disabled;
    buttonLabel->color = active ? Theme::Colors::TextOnColor : Theme::Colors::TextOnDisabled;
    button->shadow = active;
}

void CatalogueCard::SetSilhouette(bool silhouette) { picture->color = silhouette ? Color::Black() : Color::White(); }

void CatalogueCard::SetFaded(bool faded) {
    const float alpha = faded ? 0.5F : 1.0F;
    // The fading goes to single parts and not to the root, so the background and the badge that
    // tells the card's state keep their full strength.
    for (Object* part : {&picture->GetObject(), &name->GetObject(), priceObject, getObject, monthlyObject})
        part->rect.alpha = alpha;
}

}  // namespace ll
