/*
 * Builds the game scene's object tree in code: a canvas with the status bar on top, five tab pages
 * between, and the tab bar below. The builders create widgets and store pointers to them in
 * StatusView, DateView, UpdateManager, SubTab and TabsController, which are left to fill in the
 * empty texts and pictures. Pages are found again by name, and click handlers hold references to
 * the controllers, so BuildGameScreens creates the controllers first, then the pages, then
 * whatever is placed inside those pages. The two tables, Tabs and Categories, drive the loops, and
 * their order matters as much as their contents.
 */
#include "screens/GameScreens.h"

#include <array>

#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/data/DesignerData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "foundation/ArtController.h"
#include "screens/GameOverScreens.h"
#include "shell/HealthMoodSwitcher.h"
#include "shell/Settings.h"
#include "shell/ShellWidgets.h"
#include "shell/SubTab.h"
#include "shell/TabsController.h"
#include "shell/Theme.h"
#include "views/catalogue/CatalogueListsView.h"
#include "views/catalogue/FinancesScreen.h"
#include "views/catalogue/FinancesTab.h"
#include "views/catalogue/ItemFormBigScreen.h"
#include "views/catalogue/WorkPage.h"
#include "views/chance/GamesPage.h"
#include "views/core/DateView.h"
#include "views/core/LifeStage.h"
#include "views/core/StatusView.h"
#include "views/core/UpdateManager.h"
#include "views/history/LifeChartWindow.h"
#include "views/monetisation/AdScreens.h"
#include "views/monetisation/ShopScreens.h"
#include "views/monetisation/WorkAdButton.h"
#include "views/phone/PhonePage.h"
#include "views/rewards/RewardsScreens.h"

namespace ll {
namespace {

using namespace Theme;

// The pages' insets from the canvas's top and bottom edges. They are derived from the bars' own
// sizes, so a taller status bar or tab bar pushes the pages in rather than covering them.
constexpr float PagesTop = Size::StatusBarBottom + Space::M;
constexpr float PagesBottom = Size::TabBarHeight + Space::S;

// Returns the object it was given, so that creating, placing and keeping a reference fit in one
// expression.
Object& Pinned(Object& object, Vec2 anchor, Vec2 offset, Vec2 size) {
    object.rect.Pin(anchor, offset, size);
    return object;
}

// A label that starts empty and is placed from its parent's top left corner. Callers keep the
// returned reference's address in a view, which writes the text later.
Label& Value(Object& parent, const std::string& name, float size, Color color, Align align, Vec2 at, Vec2 box,
             bool bold = false) {
    Label& label = Widgets::Text(parent, name, "", size, color, align, bold);
    Pinned(label.GetObject(), {0, 0}, at, box);
    return label;
}

// A health or mood bar: the icon that pulses when low, the track with its fill and the percentage.
void VitalBar(Object& parent, const std::string& name, const char* icon, Color color, float x, Object*& iconOut, Image*& barOut,
              Label*& textOut) {
    // The row is 450 wide and its parts must share it: the icon takes 0 to 60, the track 76 to
    // 326, and the percentage 340 to 450. A wider track would run under the figure.
    Object& row = Pinned(parent.AddChild(name), {0, 0}, {x, 0}, {450, 64});
    Object& iconObject = Pinned(Widgets::Picture(row, "Icon", icon).GetObject(), {0, 0.5F}, {0, 0}, {60, 60});
    Image& track = Widgets::Box(row, "Track", Colors::BarTrack, Radius::Pill);
    Pinned(track.GetObject(), {0, 0.5F}, {76, 0}, {250, Size::BarHeight});
    Image& fill = Widgets::Box(track.GetObject(), "Fill", color, Radius::Pill);
    // The fill covers the whole track and is cut horizontally by its fill amount, so a view
    // changes the amount and leaves the rectangle alone.
    fill.GetObject().rect.Stretch();
    fill.fill = ImageFill::Horizontal;
    Label& text = Value(row, "Value", Type::Caption, Colors::Text, Align::Left, {340, 2}, {110, 60}, true);
    // The caller passes StatusView's own pointer fields here, so one function can wire up both the
    // health and the mood set.
    iconOut = &iconObject;
    barOut = &fill;
    textOut = &text;
}

Object& Pill(Object& parent, const std::string& name, Color color, Vec2 at, Vec2 size) {
    Image& pill = Widgets::Box(parent, name, color, Radius::Pill);
    return Pinned(pill.GetObject(), {0, 0}, at, size);
}

// Fills two views on the same bar object: StatusView gets the name, money, vitals and boosts,
// DateView the age and the calendar. The boosts are placed on mainPage instead of the bar, so the
// Life page has to exist before this is called.
void BuildStatusBar(Object& canvas, Object& mainPage, UpdateManager& updates, const TrendColours& trends) {
    Object& bar = Widgets::Card(canvas, "StatusBar").GetObject();
    Pinned(bar, {0.5F, 0}, {0, Size::StatusBarTop}, {1000, Size::StatusBarHeight});
    StatusView& view = bar.AddComponent<StatusView>();
    const DataRecord tuning = DataRecord::LoadFile("data/tuning.json");
    view.pulse = PulseTuning::From(tuning.Object("Player"));
    view.trendColours = trends;
    DateView& date = bar.AddComponent<DateView>();
    date.lengthenedColor = tuning.Object("TimeController").ColorValue("ColorBaffed");

    Image& avatarBack = Widgets::Box(bar, "Avatar", Colors::BackgroundDeep, Radius::Pill);
    Pinned(avatarBack.GetObject(), {0, 0}, {Space::M, Space::M}, {170, 170});
    Image& avatar = Widgets::Picture(avatarBack.GetObject(), "Head", "");
    avatar.GetObject().rect.Stretch(10, 10, 10, 10);
    // The head has no picture yet; being in updates.heads is what lets the update manager reach
    // it.
    updates.heads.push_back(&avatar);

    view.nameText = &Value(bar, "Name", Type::Heading, Colors::Text, Align::Left, {220, 24}, {520, 72}, true);
    // One line, shrunk for a long name: a second line would run into the age under it.
    view.nameText->wrap = false;
    view.nameText->bestFit = true;
    Object& age = Pinned(bar.AddChild("Age"), {0, 0}, {220, 104}, {560, 56});
    Pinned(Widgets::Picture(age, "Icon", "emoji:🎂").GetObject(), {0, 0.5F}, {0, 0}, {48, 48});
    date.ageText = &Value(age, "Value", Type::Caption, Colors::TextMuted, Align::Left, {60, 0}, {200, 56});
    Object& yearsLeft = Pill(age, "YearsLeft", Colors::Secondary, {270, 2}, {250, 52});
    date.yearsLeftText = &Widgets::Text(yearsLeft, "Value", "", Type::Small, Colors::TextOnColor, Align::Center, true);
    date.yearsLeftText->GetObject().rect.Stretch(16, 0, 16, 0);
    Object& ageBarObject = Pinned(bar.AddChild("AgeBar"), {0, 0}, {220, 172}, {520, 18});
    Slider& ageBar = ageBarObject.AddComponent<Slider>();
    ageBar.trackColor = Colors::BarTrack;
    ageBar.fillColor = Colors::Accent;
    date.ageBar = &ageBar;

    Object& settings = Widgets::IconButton(bar, "SettingsButton", "emoji:⚙️", Colors::SurfaceAlt, [] {
                           Settings::Instance().ShowSetting(false);
                       }).GetObject();
    // Anchored to the bar's top right corner, so the x offset is negative to move the button
    // inwards.
    Pinned(settings, {1, 0}, {-Space::M, Space::M}, {Size::ButtonHeight, Size::ButtonHeight});

    Object& calendar = Pill(bar, "Date", Colors::SurfaceAlt, {Space::M, 212}, {470, 60});
    Pinned(Widgets::Picture(calendar, "Icon", "emoji:📅").GetObject(), {0, 0.5F}, {20, 0}, {44, 44});
    // The day is aligned right and the year left, so both stay close to the centred month between
    // them, however many digits the day has.
    date.dayText = &Value(calendar, "Day", Type::Caption, Colors::Text, Align::Right, {76, 2}, {60, 56}, true);
    date.monthText = &Value(calendar, "Month", Type::Caption, Colors::Text, Align::Center, {140, 2}, {200, 56}, true);
    date.yearText = &Value(calendar, "Year", Type::Caption, Colors::Text, Align::Left, {344, 2}, {110, 56}, true);

    Object& money = Pill(bar, "Money", Colors::Money.WithAlpha(0.14F), {510, 206}, {466, 72});
    Pinned(Widgets::Picture(money, "Icon", "emoji:💰").GetObject(), {0, 0.5F}, {20, 0}, {52, 52});
    view.moneyText = &Value(money, "Value", Type::Heading, Colors::Money, Align::Left, {88, 4}, {360, 64}, true);
    // The whole pill is the button, not only its icon, and it opens the finances.
    money.AddComponent<Button>(&FinancesTab::Open);

    // Health and mood side by side in one row, which the tutorial points at as a whole.
    constexpr float moodX = 526 - Space::M;
    // The row starts at Space::M, so the mood bar begins at Space::M + 526 - Space::M = 526 within
    // the status bar, whatever the spacing is. It ends at 526 + 450 = 976, level with the money
    // pill's right edge at 510 + 466.
    Object& vitals = Pinned(bar.AddChild("Vitals"), {0, 0}, {Space::M, 282}, {moodX + 450, 64});
    VitalBar(vitals, "Health", "emoji:❤️", Colors::Health, 0, view.healthIcon, view.healthBar, view.healthText);
    VitalBar(vitals, "Mood", "emoji:😊", Colors::Mood, moodX, view.moodIcon, view.moodBar, view.moodText);
    BuildMoneyFigures(bar, updates, {Space::M, 352}, {1000 - 2 * Space::M, 90});

    // The boosts, under the bar on the main page, along the top of the Life page's sky: the potion
    // between the stage's button column and the character's head, the work boost above the
    // free-money card, clear of both.
    Object& boosts = Pinned(mainPage.AddChild("Boosts"), {0.5F, 0}, {0, 124}, {1000, 80});
    Object& potion = Pill(boosts, "LifePotion", Colors::Surface, {186, 0}, {264, 76});
    Pinned(Widgets::Picture(potion, "Icon", "emoji:🧪").GetObject(), {0, 0.5F}, {16, 0}, {52, 52});
    view.lifePotionText = &Value(potion, "Value", Type::Caption, Colors::Text, Align::Left, {80, 8}, {200, 60}, true);
    view.lifePotionIndicator = &potion;
    Object& work = Pill(boosts, "WorkTime", Colors::Surface, {676, 0}, {300, 76});
    Pinned(Widgets::Picture(work, "Icon", "emoji:⚡").GetObject(), {0, 0.5F}, {16, 0}, {52, 52});
    view.workTimeText = &Value(work, "Value", Type::Caption, Colors::Text, Align::Left, {80, 8}, {200, 60}, true);
    view.workTimeIndicator = &work;
    // Takes exactly the same rectangle as the WorkTime pill above. StatusView holds both as
    // indicators; with both active at once, one would be drawn over the other.
    Object& noWork = Pill(boosts, "NoWorkTime", Colors::Surface.WithAlpha(0.85F), {676, 0}, {300, 76});
    Pinned(Widgets::Picture(noWork, "Icon", "emoji:⚡").GetObject(), {0, 0.5F}, {16, 0}, {52, 52});
    Object& caption =
        Widgets::KeyText(noWork, "Label", WorkAdButton::ReadyKey, Type::Caption, Colors::TextMuted, Align::Left).GetObject();
    caption.rect.Pin({0, 0.5F}, {80, 0}, {150, 60});
    view.noWorkTimeIndicator = &noWork;
    Object& adIcon = Pinned(Widgets::Picture(noWork, "AdIcon", "emoji:📺").GetObject(), {1, 0.5F}, {-16, 0}, {48, 48});
    // Shares its place with the ad icon, at the pill's right end. Both are handed to
    // MakeWorkAdButton together with the caption.
    Object& shopIcon = Pinned(Widgets::Picture(noWork, "ShopIcon", "emoji:🛍️").GetObject(), {1, 0.5F}, {-16, 0}, {48, 48});
    MakeWorkAdButton(noWork, caption, adIcon, shopIcon);
}

// The name is more than a label: it names the tab's slot, it names the page once "Page" is added,
// and BuildGameScreens compares it to choose the page's builder. The key is the caption's text
// key.
struct TabLook {
    const char* name;
    const char* icon;
    const char* key;
};
// The position here is the index given to TabsController::ClickTab, and it also sets the slot's
// place on the bar. Renaming Work, Life or Shop also means changing the "WorkPage", "LifePage" and
// "ShopPage" lookups in BuildGameScreens.
constexpr std::array<TabLook, 5> Tabs{{{"Shop", "emoji:🛍️", "shell_tab_shop"},
                                       {"Work", "emoji:💼", "shell_tab_work"},
                                       {"Life", "emoji:🏠", "shell_tab_life"},
                                       {"Phone", "emoji:📱", "shell_tab_phone"},
                                       {"Games", "emoji:🎲", "shell_tab_games"}}};

// One way into a sub-tab: subTab is the number passed to SubTab::Show, and name is used to build
// object names that are searched for later.
struct CategoryLook {
    int subTab;
    const char* name;
    const char* icon;
    const char* key;
};
// Keep subTab equal to the entry's position. BuildSubTabs appends panels in this order and reads
// the mood entry with Categories[SubTab::MoodBoosts], while the buttons pass the subTab number.
// Health must also come directly before Mood, which reuses its panel.
constexpr std::array<CategoryLook, 9> Categories{{{0, "Clothes", "emoji:👕", "shell_category_clothes"},
                                                  {1, "Cars", "emoji:🚗", "shell_category_cars"},
                                                  {2, "Homes", "emoji:🏡", "shell_category_homes"},
                                                  {3, "Food", "emoji:🍔", "shell_category_food"},
                                                  {4, "Family", "emoji:💑", "shell_category_family"},
                                                  {5, "Pets", "emoji:🐶", "shell_category_pets"},
                                                  {6, "Studies", "emoji:🎓", "shell_category_studies"},
                                                  {7, "Health", "emoji:💊", "shell_category_health"},
                                                  {8, "Mood", "emoji:🎉", "shell_category_mood"}}};

Object& Page(Object& pages, const TabLook& look) {
    Object& page = pages.AddChild(std::string(look.name) + "Page");
    page.rect.Stretch();
    return page;
}

// A page whose contents arrive with their own screens: its title and picture meanwhile.
void TitledPage(Object& page, const TabLook& look) {
    Object& card = Widgets::Card(page, "Card").GetObject();
    card.rect.Stretch(Space::ScreenMargin, 110, Space::ScreenMargin, Space::M);
    Pinned(Widgets::Picture(card, "Icon", look.icon).GetObject(), {0.5F, 0}, {0, 120}, {220, 220});
    Pinned(Widgets::KeyText(card, "Title", look.key, Type::Title, Colors::Text, Align::Center, true).GetObject(), {0.5F, 0},
           {0, 380}, {800, 100});
}

void BuildMainPage(Object& page, SubTab& subTab, UpdateManager& updates) {
    BuildLifeStage(page, updates, {0, 100}, {1000, 650});

    Object& categories = Pinned(page.AddChild("Categories"), {0.5F, 0}, {0, 775}, {1000, 420});
    // The first five categories form the top row and the rest the bottom one. Each item is 180
    // wide and centred in its cell: Cars (i = 1) gets a cell of 200 and x = 200 + 10 = 210, while
    // Studies (i = 6) is column 1 of the second row, with a cell of 250, x = 250 + 35 = 285 and y
    // = 210.
    for (size_t i = 0; i < Categories.size(); ++i) {
        const CategoryLook& look = Categories[i];
        const int row = i < 5 ? 0 : 1;
        const int column = i < 5 ? static_cast<int>(i) : static_cast<int>(i) - 5;
        // The second row is laid out for four items. A tenth category would land in column 4 at x
        // = 1035, outside the 1000 wide holder, so this count has to change with the table.
        const float columns = row == 0 ? 5.0F : 4.0F;
        const float cell = 1000.0F / columns;
        Object& item =
            Pinned(categories.AddChild(look.name), {0, 0},
                   {cell * static_cast<float>(column) + (cell - 180.0F) * 0.5F, static_cast<float>(row) * 210.0F}, {180, 200});
        // The number is copied into the handler by value, while subTab is captured by reference
        // and therefore has to outlive the button.
        const int index = look.subTab;
        Button& button =
            Widgets::IconButton(item, "Button", look.icon, Colors::Surface, [&subTab, index] { subTab.Show(index); });
        Pinned(button.GetObject(), {0.5F, 0}, {0, 0}, {136, 136});
        Pinned(Widgets::KeyText(item, "Label", look.key, Type::Small, Colors::Text, Align::Center, true).GetObject(), {0.5F, 0},
               {0, 144}, {180, 48});
    }
}

// The panel's heading: its category's picture and name.
void Heading(Object& card, const CategoryLook& look) {
    // The category's name is part of both object names because the shared boosts card holds two
    // headings, and BuildSubTabs finds their parts by these names.
    Pinned(Widgets::Picture(card, std::string("Icon") + look.name, look.icon).GetObject(), {0, 0}, {Space::L, Space::L},
           {96, 96});
    Pinned(Widgets::KeyText(card, std::string("Title") + look.name, look.key, Type::Heading, Colors::Text, Align::Left, true)
               .GetObject(),
           {0, 0}, {160, Space::L + 8}, {600, 80});
}

// Appends one record to subTab.panels per category, nine in all, though only eight panels are
// created because health and mood use the same one. The catalogue lists are built from subTab
// afterwards, so this has to run first.
void BuildSubTabs(Object& pages, SubTab& subTab) {
    Object& holder = pages.AddChild("SubTabs");
    holder.rect.Stretch();
    for (const CategoryLook& look : Categories) {
        const bool boosts = look.subTab == SubTab::HealthBoosts || look.subTab == SubTab::MoodBoosts;
        // Health and mood boosts share one panel; its heading follows the one opened.
        if (look.subTab == SubTab::MoodBoosts) {
            // Repeating the last record keeps the panels in step with the category numbers. It
            // relies on the health panel having just been added: after another category, mood
            // would open the wrong panel, and as the first entry there would be no record to copy.
            subTab.panels.push_back(subTab.panels.back());
            continue;
        }
        Object& panel = holder.AddChild(std::string(boosts ? "HealthMood" : look.name) + "Panel");
        panel.rect.Stretch();
        Object& content = panel.AddChild("Content");
        content.rect.Stretch();
        Image& card = Widgets::Card(content, "Card");
        card.GetObject().rect.Stretch(Space::ScreenMargin, 0, Space::ScreenMargin, 0);
        Object& cardObject = card.GetObject();
        Heading(cardObject, look);
        if (boosts) {
            const CategoryLook& mood = Categories[SubTab::MoodBoosts];
            // This second heading lies exactly over the first. The switcher is given the picture
            // and title of each, so that it can show one pair and hide the other.
            Heading(cardObject, mood);
            auto& switcher = cardObject.AddComponent<HealthMoodSwitcher>();
            switcher.healthObjects = {cardObject.Find(std::string("Icon") + look.name),
                                      cardObject.Find(std::string("Title") + look.name)};
            switcher.moodObjects = {cardObject.Find(std::string("Icon") + mood.name),
                                    cardObject.Find(std::string("Title") + mood.name)};
            subTab.healthMoodSwitcher = &switcher;
            // The offset from the right edge adds up the card's margin, the close button's width
            // of 112 and a gap, which puts the ad button just left of the close button. Changing
            // that button's size means changing this sum too.
            HealthMoodAdButton(cardObject, switcher)
                .GetObject()
                .rect.Pin({1, 0}, {-(Space::L + 112 + Space::M), Space::L - 8}, {230, 112});
        }
        Widgets::BackKeyButton(cardObject, "CloseButton", "emoji:✖️", Colors::SurfaceAlt, [&subTab] { subTab.Hide(); })
            .GetObject()
            .rect.Pin({1, 0}, {-Space::L, Space::L - 8}, {112, 112});
        Object& viewport = cardObject.AddChild("List");
        // The health and mood panel keeps a row under its heading for the character's remarks,
        // so that they cover neither the heading's buttons nor the list.
        viewport.rect.Stretch(Space::M, Size::PanelHeadingHeight + (boosts ? Size::RemarkRowHeight : 0.0F), Space::M, Space::M);
        // The scroll column has to be set up before the next line, which fetches the viewport's
        // ScrollView and dereferences it without a null test.
        Widgets::ScrollColumn(viewport, 0);
        ScrollView& list = *viewport.GetComponent<ScrollView>();
        // Panels start closed; a category button on the main page asks subTab to show one.
        panel.SetActive(false);
        subTab.panels.push_back({&panel, &content, &list});
    }
}

// Needs the five pages to exist already, since each tab's record includes a pointer to its page.
// The records are added in the order of Tabs, so a record's position matches the index its button
// passes to ClickTab.
void BuildTabBar(Object& canvas, Object& pages, TabsController& tabs) {
    Image& barBack = Widgets::Box(canvas, "TabBar", Colors::Surface, 0, true);
    Object& bar = barBack.GetObject();
    Pinned(bar, {0.5F, 1}, {0, 0}, {1080, Size::TabBarHeight});
    for (size_t i = 0; i < Tabs.size(); ++i) {
        const TabLook& look = Tabs[i];
        // Five slots of 216 fill the bar's width of 1080 exactly; the last one, Games, starts at
        // 864. A sixth tab would need narrower slots.
        Object& slot = Pinned(bar.AddChild(look.name), {0, 1}, {216.0F * static_cast<float>(i), -16}, {216, 180});
        // Every tab sits on a soft pill; the current one is the large one, its picture lifted and named.
        Image& button = Widgets::Box(slot, "Button", Colors::Primary.WithAlpha(0.1F), Radius::Large);
        // The starting size is read from the controller, so an untouched tab already has the size
        // that the controller uses for an inactive one.
        Pinned(button.GetObject(), {0.5F, 1}, {0, 0}, {tabs.widthInactive, tabs.heightInactive});
        const int index = static_cast<int>(i);
        button.GetObject().AddComponent<Button>([&tabs, index] { tabs.ClickTab(index); });
        Object& image =
            Pinned(Widgets::Picture(button.GetObject(), "Icon", look.icon).GetObject(), {0.5F, 0.5F}, {0, 0}, {84, 84});
        image.rect.pivot = {0.5F, 0.75F};
        Label& label =
            Widgets::KeyText(button.GetObject(), "Label", look.key, Type::Small, Colors::PrimaryDark, Align::Center, true);
        Pinned(label.GetObject(), {0.5F, 1}, {0, -8}, {200, 44});
        Image& badge = Widgets::Box(button.GetObject(), "Notification", Colors::Danger, Radius::Pill);
        Pinned(badge.GetObject(), {0.5F, 0}, {52, 8}, {52, 52});
        Label& badgeText = Widgets::Text(badge.GetObject(), "Value", "0", Type::Small, Colors::TextOnColor, Align::Center, true);
        badgeText.GetObject().rect.Stretch();
        // The badge begins hidden, so its placeholder "0" is not seen until the badge is
        // activated.
        badge.GetObject().SetActive(false);
        // Found by name and dereferenced directly: a tab whose page was not created under the
        // matching name would crash here.
        Object& page = *pages.Find(std::string(look.name) + "Page");
        tabs.tabs.push_back({&button.GetObject(), &label, &image, &badge.GetObject(), &badgeText, &page});
    }
    // A fully clear image stretched over the pages. It draws nothing, but as a raycast target it
    // takes the touches meant for what lies beneath it. Being a child of pages, it leaves the tab
    // bar outside its area.
    Image& blind = Widgets::Box(pages, "TabBlind", Color::Clear());
    blind.GetObject().rect.Stretch();
    blind.raycastTarget = true;
    tabs.blind = &blind;
}

}  // namespace

// The order of the calls is part of the design. The controllers come before the widgets whose
// handlers refer to them, the pages before the Find calls that dereference them, and the sub-tab
// panels before the catalogue lists. Moving a call up can leave a null lookup or an empty panel
// list behind.
void BuildGameScreens(Scene& scene) {
    Object& screens = scene.Root().AddChild("Screens");
    screens.AddComponent<ArtController>().LoadPictures();
    UpdateManager& updates = screens.AddComponent<UpdateManager>();
    updates.colorProfitWorkTime = Colors::Warning;
    updates.colorBalancePositive = Colors::Success;
    updates.colorBalanceNegative = Colors::Danger;
    updates.colorNeutral = Colors::Text;

    Object& canvas = Widgets::Screen(scene.Root(), "Canvas", 0);
    // Added first, so that it lies behind everything else on the canvas.
    Widgets::Box(canvas, "Background", Colors::Background).GetObject().rect.Stretch();
    Object& pages = canvas.AddChild("Pages");
    pages.rect.Stretch(0, PagesTop, 0, PagesBottom);
    SubTab& subTab = pages.AddComponent<SubTab>();
    TabsController& tabs = canvas.AddComponent<TabsController>();

    // Creates all five pages, but the Work and Shop pages stay empty here: their builders need the
    // catalogue lists, the tabs or the sub-tabs, and run further down.
    for (const TabLook& look : Tabs) {
        Object& page = Page(pages, look);
        if (std::string(look.name) == "Life") {
            BuildMainPage(page, subTab, updates);
        } else if (std::string(look.name) == "Phone") {
            BuildPhonePage(page);
        } else if (std::string(look.name) == "Games") {
            BuildGamesPage(page);
        } else if (std::string(look.name) != "Work" && std::string(look.name) != "Shop") {
            TitledPage(page, look);
        }
    }
    BuildSubTabs(pages, subTab);
    // The catalogue lists are built first, as the argument, and their result goes straight to the
    // work page.
    BuildWorkPage(*pages.Find("WorkPage"), BuildCatalogueLists(screens, subTab));
    // The designers colour the vitals' figures and the finances' rows with the buffs and debuffs,
    // so a doubled salary reads as a buff.
    const TrendColours trends = TrendColours::From(DataRecord::LoadFile("data/debuffs.json").Object("colors"));
    BuildStatusBar(canvas, *pages.Find("LifePage"), updates, trends);
    BuildTabBar(canvas, pages, tabs);
    BuildItemFormBig(canvas);
    // The Stage object inside the Life page comes from building the main page in the loop above,
    // so this path can only be looked up after that loop.
    BuildRewardsScreens(scene.Root(), *pages.Find("LifePage/Stage"));
    BuildLifeStory(scene.Root(), *pages.Find("LifePage/Stage"));
    BuildShopScreens(scene.Root(), *pages.Find("ShopPage"), tabs, subTab);
    BuildGameOverScreens(scene.Root());
    // Receives two of the trend colours that the status bar was given, so both show a change in
    // the same colours.
    BuildFinancesScreen(scene.Root(), trends.usual, trends.eased);
    BuildAdScreens(scene.Root());
}

}  // namespace ll
