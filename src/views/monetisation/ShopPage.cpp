/*
 * Builds the shop's scrolling page and its single-offer window from the offer catalogue, then
 * keeps both in step with ShopController. BuildShopPage turns the list from Sections into tabs,
 * headers and rows of tiles, and hands the objects it made to the ShopPage component as plain
 * pointers. From then on control runs through events: ShopTab reports the tab being entered or
 * left, and the listeners set up in ShopPage::OnEnable bring the tab forward, slide the page and
 * show or hide the window. Cards for premium possessions are added later, at a mark left in the
 * list.
 */
#include "views/monetisation/ShopPage.h"

#include <array>
#include <vector>

#include "catalogue/ItemsController.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Tween.h"
#include "foundation/ProductData.h"
#include "monetisation/OfferCatalogue.h"
#include "monetisation/ShopController.h"
#include "publisher/AnalyticsAdapter.h"
#include "shell/BackController.h"
#include "shell/LocalizatedText.h"
#include "shell/ShellWidgets.h"
#include "shell/SubTab.h"
#include "shell/TabsController.h"
#include "shell/Theme.h"
#include "views/catalogue/ItemFormSimple.h"
#include "views/monetisation/ShopItemForm.h"
#include "views/monetisation/ShopTabButton.h"
#include "views/monetisation/ShopTabsController.h"
#include "views/rewards/RewardWidgets.h"

namespace ll {

using namespace Theme;

namespace {
// Has to match the Shop tab's place in TabsController, since OnOpened compares it with currentTab
// and clicks it.
constexpr int ShopTabIndex = 0;
// Tabs, headers, tiles and possession cards all take their widths from this figure. The card
// around them stretches to its parent instead, so a change to one has to be checked against the
// other.
constexpr float PageWidth = 1000.0F;
constexpr float TileHeight = 440.0F;
constexpr float SlideInFrom = 900.0F;

// One tab and the stretch of page it leads to. The offers are borrowed from the catalogue, and
// name also serves as the stem of object names in the list.
struct Section {
    const char* name;
    const char* icon;
    const char* key;
    std::vector<const ProductData*> offers;
    bool possessions = false;  // followed by the premium possessions, in the catalogue's own cards
};

// Grouped by kind in the order of the braces, and within a kind in catalogue order. The items stay
// the catalogue's own, and the list is empty when nothing is premium.
std::vector<Item*> PremiumPossessions() {
    std::vector<Item*> premium;
    const Catalogue& records = ItemsController::Instance().Records();
    for (const ItemType type : {ItemType::Cloth, ItemType::Car, ItemType::Cat, ItemType::Dog}) {
        for (Item* item : records.ItemsOf(type)) {
            if (item->isPremium) premium.push_back(item);
        }
    }
    return premium;
}

// The order here is the order of both the tabs and the page. Boosts joins two lists, salary offers
// first and heal offers after them. Without a study offer the Premium section has no tiles but
// keeps its tab, its header and the possessions.
std::vector<Section> Sections(const OfferCatalogue& offers) {
    std::vector<const ProductData*> boosts = offers.SalaryDatas;
    boosts.insert(boosts.end(), offers.HealDatas.begin(), offers.HealDatas.end());
    std::vector<const ProductData*> course;
    if (offers.StudyData != nullptr) course.push_back(offers.StudyData);
    return {{"Bundles", "emoji:🎁", "shop_section_bundles", offers.BundleDatas, false},
            {"Money", "emoji:💰", "shop_section_money", offers.MoneyDatas, false},
            {"Boosts", "emoji:⚡", "shop_section_boosts", boosts, false},
            {"Premium", "emoji:💎", "shop_section_premium", course, true},
            {"Years", "emoji:⌛", "shop_section_years", offers.AgeDatas, false}};
}

void OfferTile(Object& row, const ProductData& product, float x) {
    Image& card = Widgets::Box(row, product.localName, Colors::SurfaceAlt, Radius::Medium, true);
    card.outlineWidth = 3.0F;
    card.outlineColor = Colors::Outline;
    // Two tiles and the gap between them fill a row exactly. If Space::M were 20, each tile would
    // be 470 wide, the second would start at 490, and it would end at 960, which is the row's 1000
    // - 40.
    Pin(card, {0, 0}, {x, 0}, {(PageWidth - 3 * Space::M) * 0.5F, TileHeight - Space::S});
    Object& tile = card.GetObject();
    ShopItemForm& form = tile.AddComponent<ShopItemForm>();
    Image& glow = Widgets::Box(tile, "Glow", Colors::Accent.WithAlpha(0.25F), Radius::Pill);
    Pin(glow, {0.5F, 0}, {0, Space::M}, {150, 150});
    form.Icon = &Widgets::Picture(glow.GetObject(), "Icon", "");
    form.Icon->GetObject().rect.Stretch(20, 20, 20, 20);
    Pin(Widgets::KeyText(tile, "Name", product.NameKey, Type::Caption, Colors::Text, Align::Center, true), {0.5F, 0}, {0, 186},
        {440, 56});
    form.ValueText = &Widgets::KeyText(tile, "Value", "", Type::Small, Colors::TextMuted, Align::Center);
    form.ValueText->wrap = true;
    Pin(*form.ValueText, {0.5F, 0}, {0, 242}, {440, 60});
    Button& get =
        Widgets::TextButton(tile, "GetButton", "shop_get", Colors::Secondary, Colors::TextOnColor, [&form] { form.Click(); });
    Pin(get, {0.5F, 1}, {0, -Space::M}, {300, 96});
    get.GetObject().GetComponentInChildren<Label>()->fontSize = Type::Caption;
    // Comes last because the icon and the value line were created blank and the form must already
    // point at both.
    form.SetOffer(product);
}

// Makes the looks only: the tap is wired in ShopTabsController::Start, and the indicator stays off
// until that controller highlights a tab. The caller still has to set _tabRect, which TabRect
// dereferences unchecked.
ShopTabButton& Tab(Object& row, const Section& section, float x, float width) {
    Image& pill = Widgets::Box(row, section.name, Colors::SurfaceAlt, Radius::Pill);
    Pin(pill, {0, 0.5F}, {x, 0}, {width, 100});
    Object& object = pill.GetObject();
    ShopTabButton& tab = object.AddComponent<ShopTabButton>();
    tab._button = &object.AddComponent<Button>();
    Image& lit = Widgets::Box(object, "Indicator", Colors::Primary, Radius::Pill);
    lit.GetObject().rect.Stretch();
    tab._indicator = &lit.GetObject();
    tab._indicator->SetActive(false);
    Widgets::Picture(object, "Icon", section.icon).GetObject().rect.Stretch(20, 14, 20, 14);
    return tab;
}

}  // namespace

// The catalogue's records exist once the scene runs, so its cards join the page on the first visit.
void ShopPage::FillPossessions() {
    // Runs once for the life of the page, so an item that turns premium later gets no card here.
    if (possessionsAt == nullptr || filled_) return;
    filled_ = true;
    Object& list = *possessionsAt->Parent();
    int at = possessionsAt->SiblingIndex();
    for (Item* possession : PremiumPossessions()) {
        Object& card = ItemFormSimple::Build(list, *possession).GetObject();
        // Each card goes one place further down than the last, which keeps their order and holds
        // them above the next section's header. With the mark at index 9 the cards land at 10, 11
        // and so on.
        card.SetSiblingIndex(++at);
        // The page's column leaves widths alone: a card takes the page's width itself.
        const float width = PageWidth - 2 * Space::M;
        card.rect.size = {width, Layout::PreferredHeight(card, width)};
    }
}

void ShopPage::OnEnable() {
    ShopController& shop = ShopController::Instance();
    Listen(ShopController::OnOpened, [this] {
        // The cards are in the list before the tab comes forward and the page slides in.
        FillPossessions();
        // A tab change closes the windows of the page left, the shop among them: not this time.
        bringingTabForward_ = true;
        // The flag around this call makes the Shop closing listener below ignore a close raised
        // during the click. Without it, opening the shop from another tab could hide it again at
        // once.
        if (tabs->currentTab != ShopTabIndex) tabs->ClickTab(ShopTabIndex);
        bringingTabForward_ = false;
        subTab->Hide();
        StartSequence(SlideIn());
    });
    // The single-offer window sits in the overlay, outside the page, so leaving the tab would not
    // take it off the screen by itself.
    Listen(ShopController::OnHidden, [this] { itemView->SetActive(false); });
    Listen(ShopController::ItemShown, [this](const ProductData& product) {
        // Only the address is kept, for the window's get button, so the product has to outlive the
        // window. It is not cleared on closing and simply gives way to the next offer shown.
        itemProduct = &product;
        itemIcon->picture = product.Sprite;
        itemName->GetObject().GetComponent<LocalizatedText>()->SetText(product.NameKey);
        itemDescription->GetObject().GetComponent<LocalizatedText>()->SetText(product.DescriptionKey);
        itemValue->GetObject().GetComponent<LocalizatedText>()->SetText(product.ValueKey);
        itemView->SetActive(true);
        StartSequence(Pop(*itemView->Child("Card"), 0.06F));
    });
    Listen(ShopController::ItemClosed, [this] { itemView->SetActive(false); });
    Listen(BackController::Closing(BackController::Step::ShopItemView), [&shop] { shop.CloseItem(); });
    Listen(BackController::Closing(BackController::Step::Shop), [this, &shop] {
        if (!bringingTabForward_) shop.Hide();
    });
    Listen(ShopController::ContentViewed, [] { AnalyticsAdapter::LogContentView(ContentId::Shop); });
    // The family shows in the page, whose content is measured again when it changes.
    Listen(ItemsController::FamilyChanged, [this] { Layout::RebuildNow(*content); });
}

namespace {
// On the Shop tab's page: the tab opening is the shop opening, and leaving the tab closes the shop, so
// that the next visit counts as a new one.
class ShopTab : public Component {
protected:
    void OnEnable() override { ShopController::Instance().Show(); }
    void OnDisable() override {
        // The controller may already be gone when the page is disabled, so it is looked up without
        // being insisted on.
        if (ShopController* shop = ShopController::TryInstance()) shop->Hide();
    }
};
}  // namespace

Sequence ShopPage::SlideIn() {
    // Only x moves, from 900 to 0 within timeShowHide: at t = 0.5 the page stands at 450.
    co_await Tween(timeShowHide, Ease::OutCubic, [this](float t) { content->rect.position.x = Lerp(SlideInFrom, 0.0F, t); });
}

void BuildShopPage(Object& overlay, Object& page, TabsController& tabs, SubTab& subTab) {
    Object& content = page.AddChild("Shop");
    content.rect.Stretch();
    Image& card = Widgets::Card(content, "Card");
    card.GetObject().rect.Stretch(Space::ScreenMargin, 110, Space::ScreenMargin, Space::M);
    Object& cardObject = card.GetObject();
    Pin(Widgets::Picture(cardObject, "Icon", "emoji:🛍️"), {0, 0}, {Space::L, Space::L}, {96, 96});
    Pin(Widgets::KeyText(cardObject, "Title", "shell_tab_shop", Type::Heading, Colors::Text, Align::Left, true), {0, 0},
        {160, Space::L + 8}, {600, 80});

    page.AddComponent<ShopTab>();
    // OnEnable only registers listeners, but those use tabs, subTab, content and the window's
    // parts without null checks. All of them must be set, as happens further down, before the
    // first shop event arrives.
    ShopPage& shop = overlay.AddComponent<ShopPage>();
    const std::vector<Section> sections = Sections(*OfferCatalogue::Shared());
    Object& row = Pin(cardObject.AddChild("Tabs"), {0.5F, 0}, {0, 170}, {PageWidth - 2 * Space::M, 110});
    Object& viewport = cardObject.AddChild("List");
    viewport.rect.Stretch(0, 300, 0, Space::M);
    Object& list = Widgets::ScrollColumn(viewport, Space::M);
    ShopTabsController& tabRow = row.AddComponent<ShopTabsController>();
    // The viewport is a fresh object, so its ScrollView can be found only after ScrollColumn has
    // run on it.
    tabRow._scrollRect = viewport.GetComponent<ScrollView>();
    tabRow._content = &list;
    // The 4 counts the gaps between five tabs, so it has to change with the number of sections. If
    // Space::M were 20 and Space::S 10, each tab would be 184 wide, and the fifth would run from
    // 776 to 960.
    const float tabWidth = (PageWidth - 2 * Space::M - 4 * Space::S) / static_cast<float>(sections.size());
    for (size_t i = 0; i < sections.size(); ++i) {
        const Section& section = sections[i];
        ShopTabButton& tab = Tab(row, section, static_cast<float>(i) * (tabWidth + Space::S), tabWidth);
        Object& header = list.AddChild(std::string(section.name) + "Header");
        header.AddComponent<LayoutElement>(PageWidth - 2 * Space::M, 96.0F);
        header.rect.size = {PageWidth - 2 * Space::M, 96.0F};
        Pin(Widgets::Picture(header, "Icon", section.icon), {0, 0.5F}, {Space::S, 0}, {72, 72});
        Pin(Widgets::KeyText(header, "Title", section.key, Type::Body, Colors::Text, Align::Left, true), {0, 0.5F}, {104, 0},
            {700, 72});
        tab._tabRect = &header;
        // Pushed in page order, which the controller relies on: it lights the last tab whose
        // header has been reached and snaps to the first one when the shop opens.
        tabRow._buttons.push_back(&tab);
        // Two offers share a row. Five offers make rows 0, 1 and 2, the last with its right half
        // empty, and a section without offers makes none.
        for (size_t j = 0; j < section.offers.size(); j += 2) {
            Object& offers = list.AddChild(std::string(section.name) + std::to_string(j / 2));
            offers.AddComponent<LayoutElement>(PageWidth - 2 * Space::M, TileHeight);
            offers.rect.size = {PageWidth - 2 * Space::M, TileHeight};
            OfferTile(offers, *section.offers[j], 0);
            if (j + 1 < section.offers.size()) OfferTile(offers, *section.offers[j + 1], (PageWidth - Space::M) * 0.5F);
        }
        if (section.possessions) {
            // A mark of no size, placed after the section's own offers, so that FillPossessions
            // knows where to insert. There is a single pointer for it, so only one section may ask
            // for possessions.
            shop.possessionsAt = &list.AddChild("PremiumPossessions");
            shop.possessionsAt->AddComponent<LayoutElement>(0.0F, 0.0F);
        }
    }

    Object& item = Widgets::Modal(overlay, "ShopItem", {900, 1000});
    Object& itemCard = *item.Child("Card");
    shop.tabs = &tabs;
    shop.subTab = &subTab;
    shop.content = &content;
    shop.itemView = &item;
    Image& glow = Widgets::Box(itemCard, "Glow", Colors::Accent.WithAlpha(0.3F), Radius::Pill);
    Pin(glow, {0.5F, 0}, {0, 80}, {260, 260});
    shop.itemIcon = &Widgets::Picture(glow.GetObject(), "Icon", "");
    shop.itemIcon->GetObject().rect.Stretch(30, 30, 30, 30);
    shop.itemName = &Widgets::KeyText(itemCard, "Name", "", Type::Heading, Colors::Text, Align::Center, true);
    Pin(*shop.itemName, {0.5F, 0}, {0, 370}, {800, 80});
    shop.itemDescription = &Widgets::KeyText(itemCard, "Description", "", Type::Body, Colors::TextMuted, Align::Center);
    shop.itemDescription->wrap = true;
    Pin(*shop.itemDescription, {0.5F, 0}, {0, 470}, {800, 200});
    shop.itemValue = &Widgets::KeyText(itemCard, "Value", "", Type::Body, Colors::Money, Align::Center, true);
    Pin(*shop.itemValue, {0.5F, 0}, {0, 690}, {800, 80});
    Button& take = Widgets::TextButton(itemCard, "GetButton", "shop_get", Colors::Primary, Colors::TextOnColor, [&shop] {
        // Nothing has been chosen until the first ItemShown, and a tap before that does nothing.
        if (shop.itemProduct != nullptr) ShopController::Instance().BuyItem(*shop.itemProduct);
    });
    Pin(take, {0.5F, 1}, {0, -Space::L}, {520, Size::ButtonHeight});
    Widgets::BackKeyButton(itemCard, "CloseButton", "emoji:✖️", Colors::SurfaceAlt,
                           [] { ShopController::Instance().CloseItem(); })
        .GetObject()
        .rect.Pin({1, 0}, {-Space::L, Space::L - 8}, {112, 112});
}

}  // namespace ll
