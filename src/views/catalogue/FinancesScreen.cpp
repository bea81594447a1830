/*
 * Builds the finances window and hands its parts to a FinancesTab component. The window gets a
 * canvas of its own with a modal on it: a dimmed backdrop and a card that holds the title, a
 * scrolling list of rows and the balance at the foot. One hidden row is made in advance for each
 * Row kind, so showing a figure later means filling and activating a row, not creating one.
 */
#include "views/catalogue/FinancesScreen.h"

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "shell/ShellWidgets.h"
#include "shell/Theme.h"
#include "views/catalogue/FinancesTab.h"

namespace ll {
namespace {

using namespace Theme;

// Above the game's pages, below the end-of-life windows.
constexpr int FinancesSortOrder = 90;
constexpr Vec2 CardSize{960, 1500};
constexpr float RowHeight = 120.0F;
constexpr float ListWidth = CardSize.x - 2 * Space::L;
// Smaller than the card's margin by Space::S, so the viewport is 2 * Space::S wider than the rows
// inside it.
constexpr float ListSide = Space::L - Space::S;

FinancesTab::RowView MakeRow(Object& list, FinancesTab::Row kind) {
    Image& back = Widgets::Box(list, FinancesTab::RowName(kind), Colors::SurfaceAlt, Radius::Medium);
    Object& row = back.GetObject();
    // The size is given twice, to the LayoutElement for the scroll column and to the rect itself.
    // Keep the two equal.
    row.AddComponent<LayoutElement>(ListWidth, RowHeight);
    row.rect.size = {ListWidth, RowHeight};
    FinancesTab::RowView view;
    view.row = &row;
    view.icon = &Widgets::Picture(row, "Icon", "");
    view.icon->GetObject().rect.Pin({0, 0.5F}, {Space::M, 0}, {Size::Icon - 16, Size::Icon - 16});
    view.label = &Widgets::Text(row, "Label", "", Type::Caption, Colors::Text, Align::Left, true);
    // The 300 kept free on the right is for the value, which takes 270 plus its margin of
    // Space::M; widen one and the other has to follow.
    view.label->GetObject().rect.Stretch(Space::M + Size::Icon, 0, 300, 0);
    view.value = &Widgets::Text(row, "Value", "", Type::Body, Colors::Text, Align::Right, true);
    view.value->GetObject().rect.Pin({1, 0.5F}, {-Space::M, 0}, {270, RowHeight});
    // Rows start hidden, so a kind without a figure leaves no empty line.
    row.SetActive(false);
    return view;
}

}  // namespace

FinancesTab& BuildFinancesScreen(Object& sceneRoot, Color normal, Color doubled) {
    Object& canvas = Widgets::Screen(sceneRoot, "FinancesCanvas", FinancesSortOrder);
    FinancesTab& tab = canvas.AddComponent<FinancesTab>();
    tab.colorPositive = Colors::Success;
    tab.colorNegative = Colors::Danger;
    tab.colorNormal = normal;
    tab.colorDoubled = doubled;

    Object& modal = Widgets::Modal(canvas, "FinancesTab", CardSize);
    // Card here and Dim below are looked up by name and used unchecked, so Widgets::Modal must go
    // on creating children with exactly these names.
    Object& card = *modal.Child("Card");
    tab.panel = &modal;
    tab.content = &card;
    // A tap beside the card closes the window. Holding tab by reference works because the
    // component sits on the canvas that also holds this button.
    modal.Child("Dim")->AddComponent<Button>([&tab] { tab.Close(); });

    Widgets::Picture(card, "Icon", "emoji:📊").GetObject().rect.Pin({0, 0}, {Space::L, Space::L}, {Size::Icon, Size::Icon});
    Widgets::KeyText(card, "Title", "FinancesTitle", Type::Heading, Colors::Text, Align::Left, true)
        .GetObject()
        .rect.Pin({0, 0}, {Space::L + Size::Icon + Space::M, Space::L + 8}, {560, 80});
    Widgets::KeyText(card, "Subtitle", "FinancesSubtitle", Type::Caption, Colors::TextMuted, Align::Left)
        .GetObject()
        .rect.Pin({0, 0}, {Space::L + Size::Icon + Space::M, Space::L + 88}, {600, 56});
    Widgets::BackKeyButton(card, "CloseButton", "emoji:✖️", Colors::SurfaceAlt, [&tab] { tab.Close(); })
        .GetObject()
        .rect.Pin({1, 0}, {-Space::L, Space::L - 8}, {112, 112});

    Object& viewport = card.AddChild("List");
    // Leaves 1500 - 200 - 230 = 1070 units of height for the list. The lower inset has to cover
    // the foot, which is 160 high and stands Space::L above the card's edge.
    viewport.rect.Stretch(ListSide, 200, ListSide, 230);
    Object& list = Widgets::ScrollColumn(viewport, Space::S);
    // A row's index is its Row value, so the tab can find the view of a kind directly; RowCount
    // must cover all the kinds.
    for (size_t i = 0; i < FinancesTab::RowCount; ++i) tab.rows[i] = MakeRow(list, static_cast<FinancesTab::Row>(i));

    Image& foot = Widgets::Box(card, "Balance", Colors::BackgroundDeep, Radius::Large);
    foot.GetObject().rect.Pin({0.5F, 1}, {0, -Space::L}, {ListWidth, 160});
    Widgets::KeyText(foot.GetObject(), "Label", "FinancesBalance", Type::Body, Colors::Text, Align::Left, true)
        .GetObject()
        .rect.Stretch(Space::L, 0, 400, 0);
    tab.resultText = &Widgets::Text(foot.GetObject(), "Value", "", Type::Title, Colors::Text, Align::Right, true);
    tab.resultText->GetObject().rect.Pin({1, 0.5F}, {-Space::L, 0}, {420, 120});
    // The card is left 1000 units to the right, more than its own width of 960. Nothing here
    // brings it back, so opening the window has to move it into place.
    card.rect.position.x = 1000.0F;
    return tab;
}

}  // namespace ll
