/*
 * Builds the menu scene as one tree of objects under a single canvas and wires it to the Menu and
 * CharacterCreationController components. Small helpers make the repeated parts: pinned
 * rectangles, headers, lists, cards and figures. The builders use them to lay out a screen, then
 * store pointers to the finished parts in the two components, and button handlers call back into
 * Menu or the form that owns the button. Text and pictures that depend on a saved life are created
 * empty and left to the forms. The builders share the canvas and the appearance provider, so their
 * order matters: the main screen sets up the provider and the dialogs come last, over the other
 * screens.
 */
#include "screens/MenuScreens.h"

#include <type_traits>

#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "foundation/ArtController.h"
#include "foundation/ArtManifest.h"
#include "foundation/CharacterAppearanceProvider.h"
#include "foundation/SaveManager.h"
#include "shell/CharacterFigure.h"
#include "shell/ShellWidgets.h"
#include "shell/Theme.h"
#include "views/saves/CharacterCreationController.h"
#include "views/saves/Menu.h"
#include "views/history/LifeChart.h"
#include "views/history/LifeChartWindow.h"
#include "views/saves/MenuArchiveForms.h"
#include "views/saves/MenuSaveForm.h"
#include "views/saves/MenuSceneLoadAnim.h"
#include "views/saves/StartFaceButton.h"

namespace ll {
namespace {

using namespace Theme;

// The layout is written in fixed units for a canvas this wide. Only the save cards compute from
// it; other sizes, such as the 1000 wide panels, are plain numbers that have to be changed by hand
// along with it.
constexpr float Width = 1080.0F;
constexpr float HeaderY = 70.0F;

// Returns the object it was given, so a widget can be created, placed and used further in one
// expression. The anchor is a fraction of the parent, and the offsets count from there: negative x
// moves in from a right edge, negative y up from a bottom edge.
Object& Pinned(Object& object, Vec2 anchor, Vec2 offset, Vec2 size) {
    object.rect.Pin(anchor, offset, size);
    return object;
}

// Adds a layer that fills its parent. Several such layers may share one parent and cover the same
// area, so which of them is active decides what the player sees.
Object& FullScreen(Object& parent, const std::string& name) {
    Object& screen = parent.AddChild(name);
    screen.rect.Stretch();
    return screen;
}

Label& Title(Object& screen, const std::string& key) {
    Label& title = Widgets::KeyText(screen, "Title", key, Type::Heading, Colors::Text, Align::Center, true);
    // The title takes y 84 to 184 (70 + 14, then 100 high), so content placed from 240 down clears
    // it.
    Pinned(title.GetObject(), {0.5F, 0}, {0, HeaderY + 14}, {700, 100});
    return title;
}

// A screen's header: a round back button at the left and the title in the middle.
Button& Header(Object& screen, const std::string& backName, const std::string& titleKey, std::function<void()> back) {
    Button& button = Widgets::BackKeyButton(screen, backName, "emoji:⬅️", Colors::Surface, std::move(back));
    Pinned(button.GetObject(), {0, 0}, {Space::ScreenMargin, HeaderY}, {Size::ButtonHeight, Size::ButtonHeight});
    // An empty key means no title. The creation screen relies on this, because its two steps each
    // bring a title of their own.
    if (!titleKey.empty()) Title(screen, titleKey);
    return button;
}

// A vertical list of cards seen through a clipping viewport; its first child is a spacer.
Object& CardList(Object& screen, const std::string& name, float top) {
    Object& viewport = screen.AddChild(name);
    // Only the top is inset, so the viewport runs to the bottom of the screen and the cards scroll
    // below the header instead of under it.
    viewport.rect.Stretch(0, top, 0, 0);
    Object& content = Widgets::ScrollColumn(viewport, Space::ScreenMargin);
    // The spacer is a real child of the returned column. Code that clears or counts the cards has
    // to allow for this first child.
    content.AddChild("Top").AddComponent<LayoutElement>(0.0F, Space::XS);
    return content;
}

Object& EmptyNote(Object& screen, const std::string& key) {
    Object& note = screen.AddChild("EmptyNote");
    Pinned(note, {0.5F, 0.4F}, {0, 0}, {860, 420});
    Pinned(Widgets::Picture(note, "Icon", "emoji:🌱").GetObject(), {0.5F, 0}, {0, 0}, {Size::IconLarge, Size::IconLarge});
    // Pinned hands back the object rather than the label, so the label is looked up again to turn
    // bestFit off. The text box runs from 200 to 400, inside the note's height of 420.
    Pinned(Widgets::KeyText(note, "Text", key, Type::Body, Colors::TextMuted).GetObject(), {0.5F, 0}, {0, 200}, {860, 200})
        .GetComponent<Label>()
        ->bestFit = false;
    return note;
}

// A small statistic with its icon: money, health, mood.
Label& Stat(Object& parent, const std::string& name, const char* icon, Color color, float x) {
    // The 200 wide box holds the icon at 0 to 52, a gap of 12 and the value at 64 to 200. Only the
    // value label is returned, since the icon never changes after this.
    Object& stat = Pinned(parent.AddChild(name), {0, 0}, {x, 0}, {200, 64});
    Pinned(Widgets::Picture(stat, "Icon", icon).GetObject(), {0, 0.5F}, {0, 0}, {52, 52});
    Label& value = Widgets::Text(stat, "Value", "", Type::Caption, color, Align::Left, true);
    Pinned(value.GetObject(), {0, 0.5F}, {64, 0}, {136, 60});
    return value;
}

Image& SmallPicture(Object& parent, const std::string& name, float x) {
    Image& image = Widgets::Picture(parent, name, "");
    Pinned(image.GetObject(), {0, 0}, {x, 0}, {72, 72});
    // Starts hidden because it has no picture yet. Whoever sets the picture must also activate the
    // object, or it stays out of sight.
    image.GetObject().SetActive(false);
    return image;
}

// Makes one card that can show either a running or a finished life. The avatar, name, age,
// possessions and delete button are shared, while ContinuePart and ArchivePart lie over each other
// on the same area. The form gets pointers to both parts and has to show just one of them, or
// their buttons and texts overlap.
SaveForm& MakeSaveCard(Object& list, Menu& menu) {
    Image& card = Widgets::Card(list, "SaveCard");
    Object& object = card.GetObject();
    // The size is given twice, once to the layout and once to the rectangle itself. Keep the two
    // equal, and equal to the 330 used for the two parts below, whose children are placed by the
    // card's own coordinates.
    object.AddComponent<LayoutElement>(Width - 2 * Space::ScreenMargin, 330.0F);
    object.rect.size = {Width - 2 * Space::ScreenMargin, 330.0F};
    SaveForm& form = object.AddComponent<SaveForm>();
    form.background = &card;
    // The same colour backs the win archive card and the rich preview, so a change here belongs in
    // those places too.
    form.victoryBackground = Color::Hex(0xFFF0C2);

    Image& avatar = Widgets::Box(object, "Avatar", Colors::BackgroundDeep, Radius::Pill);
    // Centred by its numbers: 45 above, 240 for the avatar and 45 below make the card's 330. The
    // column at x 310 stacks name, age, the part's own row at 170 and the possessions at 240.
    Pinned(avatar.GetObject(), {0, 0}, {Space::L, 45}, {240, 240});
    form.character.head = &Widgets::Picture(avatar.GetObject(), "Head", "");
    form.character.head->GetObject().rect.Stretch(12, 12, 12, 12);

    form.nameText = &Widgets::Text(object, "Name", "", Type::Heading, Colors::Text, Align::Left, true);
    Pinned(form.nameText->GetObject(), {0, 0}, {310, 40}, {460, 76});
    form.ageText = &Widgets::Text(object, "Age", "", Type::Caption, Colors::TextMuted, Align::Left);
    Pinned(form.ageText->GetObject(), {0, 0}, {310, 118}, {460, 50});

    Object& possessions = Pinned(object.AddChild("Possessions"), {0, 0}, {310, 240}, {460, 72});
    // The pictures are 72 wide and step by 88, which leaves gaps of 16. The last one starts at 352
    // and ends at 424, within the row's 460.
    form.homeImage = &SmallPicture(possessions, "Home", 0);
    form.carImage = &SmallPicture(possessions, "Car", 88);
    form.familyImage = &SmallPicture(possessions, "Family", 176);
    form.catImage = &SmallPicture(possessions, "Cat", 264);
    form.dogImage = &SmallPicture(possessions, "Dog", 352);

    Object& continuePart = Pinned(object.AddChild("ContinuePart"), {0, 0}, {0, 0}, {Width - 2 * Space::ScreenMargin, 330});
    Object& stats = Pinned(continuePart.AddChild("Stats"), {0, 0}, {310, 170}, {600, 64});
    form.moneyText = &Stat(stats, "Money", "emoji:💰", Colors::Money, 0);
    form.healthText = &Stat(stats, "Health", "emoji:❤️", Colors::Health, 210);
    form.moodText = &Stat(stats, "Mood", "emoji:😊", Colors::Mood, 350);
    // The handler captures the form by reference and runs long after this function returns. That
    // works because the reference names the component itself, which sits on the card that also
    // holds the button, and not a local.
    Widgets::IconButton(continuePart, "PlayButton", "emoji:▶️", Colors::Primary, [&form] { form.ClickPlay(); })
        .GetObject()
        .rect.Pin({1, 0}, {-Space::L, 50}, {136, 136});
    form.continuePart = &continuePart;

    Object& archivePart = Pinned(object.AddChild("ArchivePart"), {0, 0}, {0, 0}, {Width - 2 * Space::ScreenMargin, 330});
    Object& dates = Pinned(archivePart.AddChild("Dates"), {0, 0}, {310, 170}, {460, 60});
    form.birthText = &Widgets::Text(dates, "Birth", "", Type::Caption, Colors::Text, Align::Left);
    Pinned(form.birthText->GetObject(), {0, 0}, {0, 0}, {210, 60});
    Pinned(Widgets::Text(dates, "Dash", "–", Type::Caption, Colors::TextMuted).GetObject(), {0, 0}, {205, 0}, {40, 60});
    form.deathText = &Widgets::Text(dates, "Death", "", Type::Caption, Colors::Text, Align::Left);
    Pinned(form.deathText->GetObject(), {0, 0}, {250, 0}, {210, 60});
    Widgets::IconButton(archivePart, "EpitaphButton", "emoji:📜", Colors::Secondary, [&form] { form.ClickShowEpitaph(); })
        .GetObject()
        .rect.Pin({1, 0}, {-Space::L, 50}, {136, 136});
    form.archivePart = &archivePart;

    // Belongs to the card and not to a part, so it is there for both kinds of life. The extra 16
    // is half of 136 - 104, which puts this smaller button on the same vertical centre line as the
    // one above. It spans y 196 to 300, just below that button's end at 186.
    Widgets::IconButton(object, "DeleteButton", "emoji:🗑️", Colors::SurfaceAlt, [&form] { form.ClickDelete(); })
        .GetObject()
        .rect.Pin({1, 1}, {-Space::L - 16, -30}, {104, 104});
    (void)menu;
    return form;
}

MenuReachedItemForm& ReachedEntry(Object& list, const std::string& name) {
    Object& row = list.AddChild(name);
    row.AddComponent<LayoutElement>(820.0F, 96.0F);
    row.rect.size = {820, 96};
    auto& entry = row.AddComponent<MenuReachedItemForm>();
    // The order money, cloth, car, home, food, family is the order in which the archive card
    // creates its rows. Each row carries the whole list and starts with an empty icon, so the
    // row's picture has to be chosen from it later.
    entry.icons = {"emoji:💰", "emoji:👕", "emoji:🚗", "emoji:🏠", "emoji:🍔", "emoji:💑"};
    Widgets::Box(row, "Back", Colors::SurfaceAlt, Radius::Medium).GetObject().rect.Stretch();
    entry.icon = &Widgets::Picture(row, "Icon", "");
    Pinned(entry.icon->GetObject(), {0, 0.5F}, {24, 0}, {64, 64});
    entry.value = &Widgets::Text(row, "Value", "", Type::Body, Colors::Text, Align::Left, true);
    Pinned(entry.value->GetObject(), {0, 0.5F}, {112, 0}, {680, 80});
    return entry;
}

// The archive card of a finished life, over a dimmed screen. The card scrolls when the
// epitaph runs long.
template <class Form>
Form& MakeArchiveCard(Object& canvas, const std::string& name, Menu& menu, Color cardColor) {
    // The form sits on the holder, which stays active, while the visible card lives in the child
    // "Shown". Showing and hiding the card through form.card therefore never switches off the
    // object that carries the form.
    Object& holder = FullScreen(canvas, name);
    Form& form = holder.AddComponent<Form>();
    Object& shown = FullScreen(holder, "Shown");
    Widgets::Dimmer(shown);
    Image& card = Widgets::Card(shown, "Card");
    card.color = cardColor;
    Pinned(card.GetObject(), {0.5F, 0.5F}, {0, 0}, {960, 1640});
    Object& viewport = card.GetObject().AddChild("Scroll");
    // The insets are left, top, right, bottom. Of the card's 1640 the viewport gets 1640 - 40 -
    // 220 = 1380, and the 220 at the bottom is kept free for the buttons, which must not scroll
    // away.
    viewport.rect.Stretch(0, 40, 0, 220);
    // The card is 960 wide, and 70 on each side leaves 820, the width of the rows below. Change
    // the card's width, this margin and the row widths together.
    Object& content = Widgets::ScrollColumn(viewport, 70);
    form.card = &shown;
    form.content = &content;

    Object& picture = content.AddChild("Picture");
    picture.AddComponent<LayoutElement>(820.0F, 300.0F);
    picture.rect.size = {820, 300};
    Image& pictureImage = Widgets::Picture(picture, "Image", "");
    Pinned(pictureImage.GetObject(), {0.5F, 0}, {0, 0}, {300, 300});
    // The test is made at compile time and the branch not taken is dropped, so a form needs only
    // the members its own branch names. A plain if would not compile, because both branches would
    // have to exist for both forms. A further form type would fall into the else branch and need a
    // victoryImage.
    if constexpr (std::is_same_v<Form, LoseArchiveForm>) {
        form.headImage = &pictureImage;
    } else {
        form.victoryImage = &pictureImage;
    }

    Label& nameText = Widgets::Text(content, "Name", "", Type::Title, Colors::Text, Align::Center, true);
    nameText.GetObject().AddComponent<LayoutElement>(820.0F, 100.0F);
    nameText.GetObject().rect.size = {820, 100};
    form.nameText = &nameText;
    if constexpr (std::is_same_v<Form, LoseArchiveForm>) {
        // Three boxes meet around the centre: birth covers -320 to -20, the dash -20 to 20 and
        // death 20 to 320. Birth is aligned right and death left, so both dates hug the dash
        // whatever their length.
        Object& dates = content.AddChild("Dates");
        dates.AddComponent<LayoutElement>(820.0F, 60.0F);
        dates.rect.size = {820, 60};
        form.birthText = &Widgets::Text(dates, "Birth", "", Type::Body, Colors::TextMuted, Align::Right);
        Pinned(form.birthText->GetObject(), {0.5F, 0}, {-170, 0}, {300, 60});
        Pinned(Widgets::Text(dates, "Dash", "–", Type::Body, Colors::TextMuted).GetObject(), {0.5F, 0}, {0, 0}, {40, 60});
        form.deathText = &Widgets::Text(dates, "Death", "", Type::Body, Colors::TextMuted, Align::Left);
        Pinned(form.deathText->GetObject(), {0.5F, 0}, {170, 0}, {300, 60});
    }
    Label& epitaph = Widgets::Text(content, "Epitaph", "", Type::Body, Colors::Text, Align::Top);
    // The epitaph can be of any length, so the text is not shrunk to its box. It also gets no
    // LayoutElement, unlike the rows around it, so the height of 100 is not declared to the layout
    // as a fixed row height.
    epitaph.bestFit = false;
    epitaph.GetObject().rect.size = {820, 100};
    form.epitaphText = &epitaph;
    LifeChart& chart = LifeChart::Build(content, "LifeChart", {820, 560}, "chart_hint_enlarge");
    chart.GetObject().AddComponent<LayoutElement>(820.0F, 560.0F);
    // The button is put on the chart's own object, which makes the whole chart the thing to tap.
    // The window for the enlarged chart is not known yet; BuildDialogs sets it on the form once
    // both archive cards exist.
    chart.GetObject().AddComponent<Button>([&form] { form.ClickChart(); });
    form.chart = &chart;
    form.money = &ReachedEntry(content, "MoneyEntry");
    form.cloth = &ReachedEntry(content, "ClothEntry");
    form.car = &ReachedEntry(content, "CarEntry");
    form.home = &ReachedEntry(content, "HomeEntry");
    form.food = &ReachedEntry(content, "FoodEntry");
    form.family = &ReachedEntry(content, "FamilyEntry");
    if constexpr (std::is_same_v<Form, LoseArchiveForm>) {
        Object& owned = content.AddChild("Owned");
        owned.AddComponent<LayoutElement>(820.0F, 200.0F);
        owned.rect.size = {820, 200};
        // Captures the row by reference and is used only within this block. Slots are 128 wide and
        // step by 140, so index 2 starts at 280 and leaves a gap of 12 after index 1.
        const auto slot = [&owned](const char* slotName, int i) {
            Image& image = Widgets::Picture(owned, slotName, "");
            Pinned(image.GetObject(), {0, 0.5F}, {static_cast<float>(i) * 140.0F, 0}, {128, 200});
            return &image;
        };
        // Body and cloth share slot 0 on purpose: the clothing is laid over the body to make one
        // figure. Create the body first, so the clothing comes after it among the row's children.
        form.bodyImage = slot("Body", 0);
        form.clothImage = slot("Cloth", 0);
        form.carImage = slot("Car", 1);
        form.homeImage = slot("Home", 2);
        form.familyImage = slot("Family", 3);
        form.catImage = slot("Cat", 4);
        form.dogImage = slot("Dog", 5);
    }

    // A child of the card and not of the scrolled content, so both buttons stay in reach however
    // long the epitaph is.
    Object& buttons = Pinned(card.GetObject().AddChild("Buttons"), {0.5F, 1}, {0, -50}, {860, Size::ButtonHeight});
    Widgets::TextButton(buttons, "MenuButton", "shell_back", Colors::Secondary, Colors::TextOnColor,
                        [&form] { form.ClickMenu(); })
        .GetObject()
        .rect.Pin({0, 0.5F}, {0, 0}, {520, Size::ButtonHeight});
    Widgets::IconButton(buttons, "DeleteButton", "emoji:🗑️", Colors::SurfaceAlt, [&form] { form.ClickDelete(); })
        .GetObject()
        .rect.Pin({1, 0.5F}, {0, 0}, {Size::ButtonHeight, Size::ButtonHeight});
    // Hidden only after the parts are in place; the card appears when something activates this
    // object through form.card.
    shown.SetActive(false);
    (void)menu;
    return form;
}

void BuildMain(Object& canvas, Menu& menu) {
    Object& main = FullScreen(canvas, "Main");
    Pinned(Widgets::Picture(main, "Logo", ArtManifest::InterfacePicture("logo")).GetObject(), {0.5F, 0}, {0, 150}, {400, 400});
    // On a soft pill, so the sky's clouds never run through the words.
    Image& subtitleBack = Widgets::Box(main, "Subtitle", Colors::Surface.WithAlpha(0.85F), Radius::Pill);
    // The pill fits between its neighbours: the logo ends at 150 + 400 = 550, the pill covers 566
    // to 650 and the hero starts at 660.
    Pinned(subtitleBack.GetObject(), {0.5F, 0}, {0, 566}, {900, 84});
    Widgets::KeyText(subtitleBack.GetObject(), "Text", "shell_game_subtitle", Type::Body, Colors::Text, Align::Center, true)
        .GetObject()
        .rect.Stretch(Space::L, 0, Space::L, 0);
    CharacterPreview hero = MakeCharacterFigure(main, "Hero", 560.0F);
    // The figure comes back as a set of layer images without its holder, so the holder is reached
    // as the parent of the body layer. Moving the holder moves all the layers together, and its
    // own size is passed back in so that only the position changes. This depends on the body
    // staying a direct child of the holder.
    Object& heroHolder = *hero.body->GetObject().Parent();
    heroHolder.rect.Pin({0.5F, 0}, {0, 660}, heroHolder.rect.size);
    CharacterAppearanceProvider& provider = CharacterAppearanceProvider::Instance();
    // Must come before the sprite calls below. They name no race or sex, so they depend on what is
    // set here. The provider is a shared instance, and this choice remains in it after the main
    // screen is built.
    provider.Init(Race::White, Sex::Female);
    hero.body->picture = provider.GetBodySprite();
    hero.hand->picture = provider.GetHandSprite();
    hero.clothes->picture = provider.GetClothesSprite(4);
    hero.head->picture = provider.GetHeadSprite(Age::Young, Mood::Happy);

    Image& panel = Widgets::Box(main, "Panel", Colors::Surface.WithAlpha(0.94F), Radius::Large, true);
    // The panel hangs from the bottom edge, while the buttons over it are children of the screen
    // and count from the top. Moving or resizing one means checking the other. The panel is
    // created first so that the buttons come after it.
    Pinned(panel.GetObject(), {0.5F, 1}, {0, -40}, {1000, 640});
    Pinned(Widgets::TextButton(main, "NewGameButton", "shell_new_life", Colors::Primary, Colors::TextOnColor,
                               [&menu] { menu.ClickCreateCharacter(); })
               .GetObject(),
           {0.5F, 0}, {0, 1290}, {760, 150});
    Button& continueButton = Widgets::TextButton(main, "ContinueButton", "shell_continue", Colors::Secondary, Colors::TextOnColor,
                                                 [&menu] { menu.ClickOpenContinue(); });
    Pinned(continueButton.GetObject(), {0.5F, 0}, {0, 1480}, {760, Size::ButtonHeight});
    Button& archiveButton = Widgets::TextButton(main, "ArchiveButton", "shell_archive", Colors::SurfaceAlt, Colors::Text,
                                                [&menu] { menu.ClickOpenArchive(); });
    Pinned(archiveButton.GetObject(), {0.5F, 0}, {0, 1648}, {760, Size::ButtonHeight});
    Pinned(Widgets::IconButton(main, "SettingsButton", "emoji:⚙️", Colors::Surface, [&menu] { menu.ClickSettings(); })
               .GetObject(),
           {1, 0}, {-Space::ScreenMargin, HeaderY}, {Size::ButtonHeight, Size::ButtonHeight});
    menu.continueButton = &continueButton;
    menu.archiveButton = &archiveButton;
    // The enum value is the index, so a screen keeps its place in the table whatever order the
    // builders run in.
    menu.screens[static_cast<size_t>(Menu::Screen::Main)] = &main;
}

// Serves as the factory the creation controller uses for the faces in its grid, so it takes only
// the container and returns the component. No size is set here: the ring, card and head stretch
// with the face, and only the check mark has a fixed size.
StartFaceButton& MakeFace(Object& container) {
    Object& object = container.AddChild("Face");
    auto& face = object.AddComponent<StartFaceButton>();
    Image& ring = Widgets::Box(object, "Selected", Colors::Primary, Radius::Large);
    // Negative insets make the ring 10 larger than the face on each side. It is added before the
    // card, so only that border shows around it.
    ring.GetObject().rect.Stretch(-10, -10, -10, -10);
    Image& card = Widgets::Box(object, "Card", Colors::Surface, Radius::Large, true);
    card.GetObject().rect.Stretch();
    face.image = &Widgets::Picture(object, "Head", "");
    face.image->GetObject().rect.Stretch(20, 20, 20, 20);
    Image& check = Widgets::Box(object, "Check", Colors::Primary, Radius::Pill);
    Pinned(check.GetObject(), {1, 0}, {10, -10}, {64, 64});
    Widgets::Picture(check.GetObject(), "Mark", "emoji:✔️").GetObject().rect.Stretch(12, 12, 12, 12);
    face.selectedObjects = {&ring.GetObject(), &check.GetObject()};
    // Comes after selectedObjects is filled, so the ring and the check mark are known when the
    // face is put in its unselected state.
    face.SetHighlighted(false);
    return face;
}

CharacterPreview PreviewCard(Object& screen, const std::string& name, const std::string& key, float x, Color color) {
    Image& card = Widgets::Box(screen, name, color, Radius::Large, true);
    // With centres at -250 and 250 and a width of 470, the two cards cover -485 to -15 and 15 to
    // 485 from the middle, a gap of 30.
    Pinned(card.GetObject(), {0.5F, 0}, {x, 240}, {470, 640});
    CharacterPreview preview = MakeCharacterFigure(card.GetObject(), "Figure", 520.0F);
    preview.body->GetObject().Parent()->rect.Pin({0.5F, 0}, {0, 20}, preview.body->GetObject().Parent()->rect.size);
    Pinned(Widgets::KeyText(card.GetObject(), "Caption", key, Type::Caption, Colors::Text, Align::Center, true).GetObject(),
           {0.5F, 1}, {0, -24}, {420, 60});
    return preview;
}

// Builds one screen with two layers, choosing a face and then giving a name. The previews and back
// buttons belong to the screen itself, so they do not vanish with a step. Both steps begin below
// the previews, which end at 240 + 640 = 880, and both have their main button at y 1620. The
// controller receives the layers and buttons it needs to move between the steps.
void BuildCreation(Object& canvas, Menu& menu, CharacterCreationController& creation) {
    Object& screen = FullScreen(canvas, "Creation");
    Button& backMenu = Header(screen, "BackMenuButton", "", [&menu] { menu.ClickBackToMain(); });
    // Lies exactly on top of the header's back button, so only one of the two may be shown at a
    // time. Its handler is empty here, and the button is handed to the controller as backButton;
    // the Next button is treated the same way.
    Button& backCreation = Widgets::BackKeyButton(screen, "BackCreationButton", "emoji:⬅️", Colors::Surface, [] {});
    Pinned(backCreation.GetObject(), {0, 0}, {Space::ScreenMargin, HeaderY}, {Size::ButtonHeight, Size::ButtonHeight});
    creation._poorController = PreviewCard(screen, "PoorPreview", "shell_preview_today", -250, Colors::Surface);
    creation._richController = PreviewCard(screen, "RichPreview", "shell_preview_someday", 250, Color::Hex(0xFFF0C2));

    Object& choose = FullScreen(screen, "ChooseStep");
    Title(choose, "shell_create_title");
    Object& grid = Pinned(choose.AddChild("Grid"), {0.5F, 0}, {0, 920}, {1000, 600});
    Button& next = Widgets::TextButton(choose, "NextButton", "shell_next", Colors::Primary, Colors::TextOnColor, [] {});
    Pinned(next.GetObject(), {0.5F, 0}, {0, 1620}, {760, 150});

    Object& name = FullScreen(screen, "NameStep");
    Title(name, "shell_name_title");
    Object& nameCard = Widgets::Card(name, "NameCard").GetObject();
    Pinned(nameCard, {0.5F, 0}, {0, 940}, {1000, 520});
    Pinned(Widgets::KeyText(nameCard, "NameLabel", "shell_name", Type::Body, Colors::TextMuted, Align::Left).GetObject(), {0, 0},
           {60, 40}, {600, 60});
    Image& fieldBack = Widgets::Box(nameCard, "NameField", Colors::SurfaceAlt, Radius::Medium);
    Pinned(fieldBack.GetObject(), {0.5F, 0}, {0, 110}, {880, 130});
    auto& field = fieldBack.GetObject().AddComponent<InputField>();
    field.fontSize = Type::Heading;
    // The limit comes from the save code, so the field and the saves agree on the longest name. Do
    // not replace it with a number of its own.
    field.characterLimit = SaveManager::PlayerNameLimit;
    field.textColor = Colors::Text;
    Pinned(Widgets::KeyText(nameCard, "TutorialLabel", "shell_tutorial", Type::Body, Colors::Text, Align::Left).GetObject(),
           {0, 0}, {60, 320}, {620, 120});
    Object& toggleObject = Pinned(nameCard.AddChild("TutorialToggle"), {1, 0}, {-60, 330}, {Size::Switch + 60, 100});
    Toggle& toggle = toggleObject.AddComponent<Toggle>(true);
    toggle.onColor = Colors::Secondary;
    toggle.offColor = Colors::Disabled;
    Button& start = Widgets::TextButton(name, "StartButton", "shell_start", Colors::Primary, Colors::TextOnColor,
                                        [&menu] { menu.ClickNewGameStart(); });
    Pinned(start.GetObject(), {0.5F, 0}, {0, 1620}, {760, 150});

    // Only the address is passed, so the controller works on the provider's own database and not
    // on a copy.
    creation.headsDatabase = &CharacterAppearanceProvider::Instance().headsDatabase;
    creation.faceButtonTemplate = MakeFace;
    creation.gridContainer = &grid;
    creation.backButton = &backCreation;
    creation.nextButton = &next;
    creation._createButtonGO = &choose;
    creation._backMenuGO = &backMenu.GetObject();
    creation._nameContainerGO = &name;
    creation._startButtonGO = &start.GetObject();
    creation._backCreationGO = &backCreation.GetObject();
    menu.nameField = &field;
    menu.tutorialToggle = &toggle;
    // Two entries point to the same object. A loop that switches each entry on or off by comparing
    // its index with the current screen would meet this object twice, and the second visit could
    // hide what the first one showed.
    menu.screens[static_cast<size_t>(Menu::Screen::NewGame)] = &screen;
    menu.screens[static_cast<size_t>(Menu::Screen::CharacterCreation)] = &screen;
}

void BuildLists(Object& canvas, Menu& menu) {
    Object& continues = FullScreen(canvas, "Continue");
    Header(continues, "BackButton", "shell_continue_title", [&menu] { menu.ClickBackToMain(); });
    // The list and its empty note are both built here and overlap. Menu gets pointers to both,
    // since which one applies depends on the saves.
    menu.continueList = &CardList(continues, "List", 240);
    menu.continueEmpty = &EmptyNote(continues, "shell_continue_empty");
    Object& archive = FullScreen(canvas, "Archive");
    Header(archive, "BackButton", "shell_archive_title", [&menu] { menu.ClickBackToMain(); });
    menu.archiveList = &CardList(archive, "List", 240);
    menu.archiveEmpty = &EmptyNote(archive, "shell_archive_empty");
    menu.screens[static_cast<size_t>(Menu::Screen::Continue)] = &continues;
    menu.screens[static_cast<size_t>(Menu::Screen::Archive)] = &archive;
    // The return type has to be written out: without it the lambda would return a SaveForm by
    // value instead of the component on the card. Each call adds a new card to the list it is
    // given. The lambda is stored in the same Menu it refers to.
    menu.saveFormTemplate = [&menu](Object& list) -> SaveForm& { return MakeSaveCard(list, menu); };
}

void BuildDialogs(Object& canvas, Menu& menu) {
    menu.loseArchiveForm = &MakeArchiveCard<LoseArchiveForm>(canvas, "LoseArchive", menu, Colors::Surface);
    menu.winArchiveForm = &MakeArchiveCard<WinArchiveForm>(canvas, "WinArchive", menu, Color::Hex(0xFFF0C2));
    // One window serves both archive cards. It is built after them so that it comes later among
    // the canvas's children and opens over the card whose chart was tapped.
    LifeChartWindow& chartWindow = LifeChartWindow::Build(canvas);
    menu.loseArchiveForm->chartWindow = &chartWindow;
    menu.winArchiveForm->chartWindow = &chartWindow;

    Object& confirm = Widgets::Modal(canvas, "DeleteConfirm", {880, 620});
    // Relies on the modal having a child named "Card"; the result is used without a check, so that
    // name must not change.
    Object& card = *confirm.Child("Card");
    Pinned(Widgets::Picture(card, "Icon", "emoji:🗑️").GetObject(), {0.5F, 0}, {0, 50}, {Size::Icon, Size::Icon});
    Pinned(Widgets::KeyText(card, "Title", "shell_delete_title", Type::Heading, Colors::Text, Align::Center, true).GetObject(),
           {0.5F, 0}, {0, 170}, {780, 80});
    Label& body = Widgets::KeyText(card, "Text", "shell_delete_text", Type::Body, Colors::TextMuted);
    body.bestFit = false;
    Pinned(body.GetObject(), {0.5F, 0}, {0, 260}, {760, 130});
    // The two buttons share the card's 880: this one covers 50 to 420 and the delete button 460 to
    // 830, leaving 40 between them.
    Widgets::TextButton(card, "KeepButton", "shell_keep", Colors::SurfaceAlt, Colors::Text, [&menu] { menu.ClickCloseDelete(); })
        .GetObject()
        .rect.Pin({0, 1}, {50, -50}, {370, Size::ButtonHeight});
    Widgets::TextButton(card, "DeleteButton", "shell_delete", Colors::Danger, Colors::TextOnColor,
                        [&menu] { menu.ClickDelete(); })
        .GetObject()
        .rect.Pin({1, 1}, {-50, -50}, {370, Size::ButtonHeight});
    menu.deletePanel = &confirm;

    Object& loading = FullScreen(canvas, "Loading");
    loading.SetActive(false);
    auto& anim = loading.AddComponent<MenuSceneLoadAnim>();
    // Starts fully transparent, ready to be darkened, yet as a raycast target it still catches
    // touches while it cannot be seen. The Loading object is therefore switched off until it is
    // needed, or it would block the whole menu.
    anim.overlay = &Widgets::Box(loading, "Overlay", Color::Black().WithAlpha(0.0F));
    anim.overlay->GetObject().rect.Stretch();
    anim.overlay->raycastTarget = true;
    anim.loadingText =
        &Widgets::KeyText(loading, "Text", "shell_loading", Type::Heading, Colors::TextOnColor, Align::Center, true);
    Pinned(anim.loadingText->GetObject(), {0.5F, 0.5F}, {0, -40}, {600, 90});
    anim.dotsText = &Widgets::Text(loading, "Dots", ".", Type::Title, Colors::Accent, Align::Center, true);
    Pinned(anim.dotsText->GetObject(), {0.5F, 0.5F}, {0, 60}, {600, 100});
    menu.loadAnim = &anim;
}

}  // namespace

void BuildMenuScreens(Scene& scene) {
    // The managers live beside the canvas, not in it, and are created first because the builders
    // store pointers in them.
    Object& managers = scene.Root().AddChild("MenuManagers");
    // Pictures are loaded before any widget is built, since the builders ask for pictures and
    // character sprites as they go.
    managers.AddComponent<ArtController>().LoadPictures();
    Menu& menu = managers.AddComponent<Menu>();
    CharacterCreationController& creation = managers.AddComponent<CharacterCreationController>();

    Object& canvas = Widgets::Screen(scene.Root(), "Canvas", 0);
    Image& background = Widgets::Picture(canvas, "Background", ArtManifest::InterfacePicture("menuBackground"));
    // The background has to cover the whole canvas, so it may be stretched out of proportion
    // instead of leaving bare strips. As the canvas's first child it stays behind the screens.
    background.preserveAspect = false;
    background.GetObject().rect.Stretch();
    // Keep this order. The main screen initialises the appearance provider that the creation
    // screen then uses, and the dialogs with the loading overlay come last so that they cover the
    // rest.
    BuildMain(canvas, menu);
    BuildCreation(canvas, menu, creation);
    BuildLists(canvas, menu);
    BuildDialogs(canvas, menu);
}

}  // namespace ll
