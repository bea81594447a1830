/*
 * Builds the roulette screen once and from then on copies the state of the Roulette singleton onto
 * it. Taps call Roulette and leave the widgets alone; the screen follows through Changed, which
 * runs Refresh, and ChipChanged, which runs Visual. Each frame Update applies the raised chips and
 * the blink, whose sequences write only into chipAlpha_ and cellHighlight_. The lists cells and
 * chips run parallel to RouletteCells and Chips, so an index means the same on both sides.
 */
#include "views/chance/RouletteTable.h"

#include <algorithm>
#include <array>
#include <string>

#include "chance/ChanceFeedback.h"
#include "chance/Roulette.h"
#include "chance/RouletteWheel.h"
#include "foundation/F.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"
#include "shell/BackController.h"
#include "shell/ShellWidgets.h"
#include "shell/Theme.h"
#include "views/chance/ChanceWidgets.h"
#include "views/chance/RouletteWheelView.h"

namespace ll {
namespace {

using namespace Theme;

constexpr Color kFelt = Color::Hex(0x0E6B43);
constexpr Color kFeltDeep = Color::Hex(0x084A2E);
constexpr Color kLine = Color::Hex(0xE8DDBF);
constexpr Color kRed = Color::Hex(0xC62828);
constexpr Color kBlack = Color::Hex(0x1F1B1A);
constexpr Color kZero = Color::Hex(0x1E8E4E);
constexpr std::array<Color, 5> kChipColors{Color::Hex(0xF5F5F5), Color::Hex(0xE53935), Color::Hex(0x1E88E5), Color::Hex(0x43A047),
                                           Color::Hex(0x212121)};

// The betting layout, in canvas units: two blocks of six by three numbers, the zero left of the
// first, the column bets right of the second, then the dozens and the even-money bets.
constexpr float kLeft = 47.0F;
// Exactly the upper block: the zero's 110, a gap of 6, then six numbers of 140 with five gaps
// between them, 986 in all. With kLeft on both sides that fills a canvas 1080 wide.
constexpr float kWidth = 986.0F;
constexpr float kGap = 6.0F;
constexpr float kNumberW = 140.0F;
constexpr float kRowH = 96.0F;
constexpr float kSideW = 110.0F;
constexpr float kUpperTop = 790.0F;
// Three rows with their gaps take 306, plus 8 between blocks: the lower block starts at 1104, the
// dozens at 1418 and the even-money row at 1520, ending at 1616.
constexpr float kLowerTop = kUpperTop + 3 * (kRowH + kGap) + 8.0F;
constexpr float kDozensTop = kLowerTop + 3 * (kRowH + kGap) + 8.0F;
constexpr float kEvenTop = kDozensTop + kRowH + kGap;
constexpr float kChipsY = 1700.0F;
// A raised chip's top edge is at 1700 - 20 - 62 = 1618, just clear of the even-money row that ends
// at 1616.
constexpr float kChipLift = 20.0F;
constexpr float kChipSize = 124.0F;

// One cell of the layout. The key must equal the key of a cell in the table's data, since
// BuildCells pairs the two by it.
struct Place {
    std::string key;
    Rect rect;
    // The cell's caption: a number, or a dictionary key.
    std::string text;
    bool textIsKey = false;
};

// Yields 49 places: 37 numbers, 3 columns, 3 dozens and 6 even-money bets. Their order is that of
// drawing, not of the table's cells.
std::vector<Place> LayoutPlaces() {
    std::vector<Place> places;
    places.push_back({"Number0", {kLeft, kUpperTop, kSideW, 3 * kRowH + 2 * kGap}, "0"});
    for (int column = 0; column < 12; ++column) {
        const bool lower = column >= 6;
        // The upper block is pushed right by the zero's width; the lower one starts at kLeft and
        // leaves that width free on its right for the column bets. Column 0 is at x 163, column 6
        // at 47.
        const float x = kLeft + (lower ? 0.0F : kSideW + kGap) + static_cast<float>(column % 6) * (kNumberW + kGap);
        for (int row = 0; row < 3; ++row) {
            // Numbers grow upwards within a column: column 0 holds 3, 2, 1 from the top, and
            // column 11 holds 36, 35, 34.
            const int number = 3 * (column + 1) - row;
            const float y = (lower ? kLowerTop : kUpperTop) + static_cast<float>(row) * (kRowH + kGap);
            places.push_back({"Number" + std::to_string(number), {x, y, kNumberW, kRowH}, std::to_string(number)});
        }
    }
    for (int row = 0; row < 3; ++row) {
        // Counted from the bottom like the numbers: the top row, which ends in 36, is Column3.
        places.push_back({"Column" + std::to_string(3 - row),
                          {kLeft + 6 * (kNumberW + kGap), kLowerTop + static_cast<float>(row) * (kRowH + kGap), kSideW, kRowH},
                          "chance_roulette_column",
                          true});
    }
    // Two gaps between three cells leave 974, so each dozen is about 324.7 wide and the row ends
    // flush with the blocks above.
    const float dozenW = (kWidth - 2 * kGap) / 3.0F;
    for (int dozen = 0; dozen < 3; ++dozen) {
        places.push_back({"Dozen" + std::to_string(dozen + 1),
                          {kLeft + static_cast<float>(dozen) * (dozenW + kGap), kDozensTop, dozenW, kRowH},
                          "chance_roulette_dozen" + std::to_string(dozen + 1),
                          true});
    }
    const std::array<std::pair<const char*, const char*>, 6> evens{{{"Low", "chance_roulette_low"},
                                                                    {"Even", "chance_roulette_even"},
                                                                    {"Red", "chance_roulette_red"},
                                                                    {"Black", "chance_roulette_black"},
                                                                    {"Odd", "chance_roulette_odd"},
                                                                    {"High", "chance_roulette_high"}}};
    // The same sum with five gaps: 956 shared by six cells, about 159.3 each.
    const float evenW = (kWidth - 5 * kGap) / 6.0F;
    for (size_t i = 0; i < evens.size(); ++i) {
        places.push_back(
            {evens[i].first, {kLeft + static_cast<float>(i) * (evenW + kGap), kEvenTop, evenW, kRowH}, evens[i].second, true});
    }
    return places;
}

// A single number takes its pocket's colour, with zero tested first because it is neither red nor
// black. The Red and Black bets are known by key, and whatever is left gets the deep felt.
Color CellFill(const RouletteCellData& cell) {
    if (cell.kind == "number" && cell.numbers.size() == 1) {
        const int number = cell.numbers[0];
        return number == 0 ? kZero : RouletteWheel::IsRed(number) ? kRed : kBlack;
    }
    if (cell.key == "Red") return kRed;
    if (cell.key == "Black") return kBlack;
    return kFeltDeep;
}

// Pins both the anchor and the pivot to the top left, so rect.x and rect.y are the object's upper
// left corner on its parent.
Object& Placed(Object& object, Rect rect) {
    object.rect.Pin({0, 0}, {rect.x, rect.y}, {rect.w, rect.h});
    object.rect.pivot = {0, 0};
    return object;
}

// A chip: a coloured disc with a white ring and its value.
Image& ChipDisc(Object& parent, const std::string& name, Color color, float size, Label*& value) {
    Image& disc = Widgets::Box(parent, name, color, Radius::Pill, true);
    // Ring, inset and text are fractions of size, so one function serves both the 124 chip and the
    // 56 marker: their rings are about 11.2 and 5 wide.
    disc.outlineWidth = size * 0.09F;
    disc.outlineColor = Color::Hex(0xFFFFFF);
    disc.GetObject().rect.size = {size, size};
    Image& inner = Widgets::Box(disc.GetObject(), "Inner", color, Radius::Pill);
    inner.outlineWidth = size * 0.03F;
    inner.outlineColor = Color::Hex(0xFFFFFF, 0.6F);
    inner.GetObject().rect.Stretch(size * 0.16F, size * 0.16F, size * 0.16F, size * 0.16F);
    // Pale discs need dark text. 0xF5F5F5 adds up to about 2.88 and passes the 2.4 limit, while
    // 0xE53935 gives about 1.33 and keeps light text. Visual repeats this test when it recolours a
    // marker, so change both together.
    const bool light = color.r + color.g + color.b > 2.4F;
    value =
        &Widgets::Text(disc.GetObject(), "Value", "", size * 0.27F, light ? kBlack : Colors::TextOnColor, Align::Center, true);
    value->GetObject().rect.Stretch(size * 0.12F, 0, size * 0.12F, 0);
    return disc;
}

void BuildCells(Object& screen, RouletteTable& view, Roulette& table) {
    Object& layout = screen.AddChild("Layout");
    layout.rect.Stretch();
    // Sized by the table's cells and not by the layout, so view.cells can be indexed like
    // RouletteCells. A cell without a place keeps null pointers, which Refresh, Visual and Update
    // test for.
    view.cells.assign(table.RouletteCells.size(), {});
    for (const Place& place : LayoutPlaces()) {
        const auto found = std::find_if(table.RouletteCells.begin(), table.RouletteCells.end(),
                                        [&](const RouletteCell& cell) { return cell.data->key == place.key; });
        // A place the data has no cell for is not drawn at all, so it cannot be bet on.
        if (found == table.RouletteCells.end()) continue;
        const int index = static_cast<int>(found - table.RouletteCells.begin());
        Image& box = Widgets::Box(layout, place.key, CellFill(*found->data), Radius::Small);
        box.outlineWidth = 3.0F;
        box.outlineColor = kLine;
        Object& cell = Placed(box.GetObject(), place.rect);
        // Captures the index by value, since the local is gone by the time of the tap. It counts
        // in RouletteCells, not in the order of LayoutPlaces.
        cell.AddComponent<Button>([index] {
            ChanceFeedback::Chip();
            Roulette::Instance().ChangeChoise(index);
        });
        Label& caption = place.textIsKey
                             ? Widgets::KeyText(cell, "Label", place.text, Type::Small, Colors::TextOnColor, Align::Center, true)
                             : Widgets::Text(cell, "Label", place.text, Type::Caption, Colors::TextOnColor, Align::Center, true);
        caption.GetObject().rect.Stretch(Space::XS, 0, Space::XS, 0);
        RouletteTable::CellLook& look = view.cells[static_cast<size_t>(index)];
        // Starts fully transparent; Update later drives only its alpha from cellHighlight_.
        look.highlight = &Widgets::Box(cell, "Highlight", Color::Hex(0xFFF3C4, 0.0F), Radius::Small);
        look.highlight->GetObject().rect.Stretch();
        Label* markerValue = nullptr;
        // On the cell's corner, as a chip is set on the line, so the cell's caption still reads.
        // Inside its own cell's corner: on the corner itself a chip on Red reads as a bet on Black too.
        constexpr float kMarker = 56.0F;
        Image& marker = ChipDisc(cell, "Marker", kChipColors[0], kMarker, markerValue);
        marker.GetObject().rect.Pin({1, 0}, {-6, 6}, {kMarker, kMarker});
        marker.GetObject().rect.pivot = {1, 0};
        // Hidden until Refresh finds the cell marked; its colour and value are filled in by
        // Visual.
        marker.GetObject().SetActive(false);
        look.marker = &marker.GetObject();
        look.markerImage = &marker;
        look.markerValue = markerValue;
    }
}

void BuildChips(Object& screen, RouletteTable& view, Roulette& table) {
    Object& row = screen.AddChild("Chips");
    row.rect.Stretch();
    const int count = static_cast<int>(table.Chips.size());
    for (int i = 0; i < count; ++i) {
        Label* value = nullptr;
        const Color color = RouletteTable::ChipColor(i);
        Image& disc = ChipDisc(row, "Chip" + std::to_string(i), color, kChipSize, value);
        // Centres the row on x 540 for whatever number of chips: with five they sit at 220, 380,
        // 540, 700 and 860, each 36 from the next.
        const float x = 540.0F + (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5F) * 160.0F;
        disc.GetObject().rect.Pin({0, 0}, {x, kChipsY}, {kChipSize, kChipSize});
        disc.GetObject().rect.pivot = {0.5F, 0.5F};
        disc.GetObject().AddComponent<Button>([i] {
            ChanceFeedback::Chip();
            Roulette::Instance().ChangeChip(i);
        });
        // The y axis points down, so the raised height is the smaller number: 1680 against 1700 at
        // rest.
        view.chips.push_back({&disc.GetObject(), value, kChipsY, kChipsY - kChipLift});
    }
}

}  // namespace

// Colours repeat when there are more chips than colours: chip 5 looks like chip 0. Callers must
// handle "no chip chosen" themselves, as Visual does.
Color RouletteTable::ChipColor(int chip) { return kChipColors[static_cast<size_t>(chip) % kChipColors.size()]; }

// Ends with a Refresh because changes made while this was disabled were not followed. A new chip
// needs only Visual, as it alters the markers' look and not which cells are marked.
void RouletteTable::OnEnable() {
    Listen(Roulette::Changed, [this] { Refresh(); });
    Listen(Roulette::ChipChanged, [this] { Visual(); });
    Listen(BackController::Closing(BackController::Step::Roulette), [] { Roulette::Instance().Close(); });
    shownStarts_ = -1;  // a blink stopped with the screen starts again with it
    Refresh();
}

void RouletteTable::Refresh() {
    const Roulette& table = Roulette::Instance();
    const bool open = table.IsOpen();
    // The card buttons are outside the game's screen, so they are set before the early returns and
    // stay right while the table is closed.
    if (openButton != nullptr) openButton->SetActive(open);
    if (openButtonDisabled != nullptr) openButtonDisabled->SetActive(!open);
    if (field == nullptr) return;
    field->SetActive(table.isActive());
    // A closed table's labels are left as they were; the next Refresh with the table active
    // rewrites them.
    if (!table.isActive()) return;
    status->SetText(ChanceWidgets::Text(table.statusKey));
    lastPayout->SetText(table.lastPayout ? F::GetString(*table.lastPayout) : "");
    total->SetText(F::GetString(Roulette::RouletteSumValue()));
    bonus->SetText(Roulette::RouletteBonusValue() > 0 ? std::to_string(Roulette::RouletteBonusValue()) : "");
    // Blank before the first result, when lastNumber is negative, and during a spin, so the
    // previous number does not pass for the new one.
    lastNumber->SetText(table.lastNumber >= 0 && !table.isRouletting ? std::to_string(table.lastNumber) : "");
    startButton->interactable = table.startEnabled;
    startImage->color = table.startEnabled ? Colors::Primary : Colors::Disabled;
    startCaption->color = table.startEnabled ? Colors::TextOnColor : Colors::TextOnDisabled;
    for (size_t i = 0; i < chips.size() && i < table.Chips.size(); ++i) chips[i].value->SetText(F::GetString(table.Chips[i].bet));
    for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].marker == nullptr) continue;
        // This index relies on cells having been sized from RouletteCells in BuildCells; the list
        // of cells must not shrink afterwards.
        const bool marked = table.RouletteCells[i].marked;
        cells[i].marker->SetActive(marked);
        // Over its neighbours, which its chip overhangs.
        if (marked) cells[i].marker->Parent()->SetAsLastSibling();
    }
    // Has to follow the loop above: Visual skips inactive markers, so one just switched on would
    // otherwise keep its old colour and value.
    Visual();
}

// The markers show the chosen chip: its colour and its stake, or 0 without one.
void RouletteTable::Visual() {
    const Roulette& table = Roulette::Instance();
    const Color color = table.currentChip >= 0 ? ChipColor(table.currentChip) : kChipColors[0];
    const std::string value = table.currentChip >= 0 ? std::to_string(table.bet) : "0";
    for (CellLook& cell : cells) {
        if (cell.marker == nullptr || !cell.marker->ActiveSelf()) continue;
        cell.markerImage->color = color;
        // The inner disc has a colour of its own, so it must be changed along with the outer one
        // or the marker would show two colours.
        cell.markerImage->GetObject().Child("Inner")->GetComponent<Image>()->color = color;
        cell.markerValue->SetText(value);
        cell.markerValue->color = color.r + color.g + color.b > 2.4F ? kBlack : Colors::TextOnColor;
    }
}

// FollowPrompt runs first, so a new prompt's reset values reach the widgets in the same frame. The
// loops stop at the shortest list, which also covers the time before the blink lists are filled.
void RouletteTable::Update() {
    if (field == nullptr || !field->ActiveSelf()) return;
    const Roulette& table = Roulette::Instance();
    FollowPrompt(table);
    for (size_t i = 0; i < chips.size() && i < table.Chips.size() && i < chipAlpha_.size(); ++i) {
        chips[i].object->rect.position.y = table.Chips[i].raised ? chips[i].highY : chips[i].lowY;
        chips[i].object->rect.alpha = chipAlpha_[i];
    }
    for (size_t i = 0; i < cells.size() && i < cellHighlight_.size(); ++i) {
        if (cells[i].highlight != nullptr) cells[i].highlight->color.a = cellHighlight_[i];
    }
}

// Acts only on a change. promptStarts tells a repeated request for the same prompt from one that
// is still running, so asking for a chip twice restarts the blink from the first chip.
void RouletteTable::FollowPrompt(const Roulette& table) {
    if (table.prompt == shownPrompt_ && table.promptStarts == shownStarts_) return;
    shownPrompt_ = table.prompt;
    shownStarts_ = table.promptStarts;
    // The old sequence must stop before the lists are assigned: it holds references to their
    // elements, which assign may move. Assigning also wipes a half-finished fade, setting chips to
    // opaque and highlights to invisible.
    StopSequence(blink_);
    blink_ = 0;
    chipAlpha_.assign(table.Chips.size(), 1.0F);
    cellHighlight_.assign(table.RouletteCells.size(), 0.0F);
    if (shownPrompt_ == Roulette::Prompt::Chip) blink_ = StartSequence(ChipBlink(table.Data()));
    if (shownPrompt_ == Roulette::Prompt::Cell) blink_ = StartSequence(CellBlink(table.Data()));
}

// Fades one chip after another, then pauses, and repeats until FollowPrompt stops it. With
// deepChips 0.6 a chip goes from 1 down to 0.4 and back, taking maxTChips each way. Both data and
// the element references live across the waits, so neither may go away while this runs.
Sequence RouletteTable::ChipBlink(const RouletteData& data) {
    while (true) {
        for (float& alpha : chipAlpha_) {
            const float deep = data.deepChips;
            co_await Tween(data.maxTChips, Ease::Linear, [&alpha, deep](float t) { alpha = 1.0F - deep * t; });
            co_await Tween(data.maxTChips, Ease::Linear, [&alpha, deep](float t) { alpha = 1.0F - deep * (1.0F - t); });
        }
        co_await Seconds(data.pauseBetweenChips);
    }
}

// Lights cells in the order of cellQueue, whose entries must be valid indexes into RouletteCells;
// a position listed twice lights up twice a round. The highlight rises from 0 to deepCells and
// falls back, the reverse of the chips, which start opaque.
Sequence RouletteTable::CellBlink(const RouletteData& data) {
    while (true) {
        for (int position : data.cellQueue) {
            float& highlight = cellHighlight_[static_cast<size_t>(position)];
            const float deep = data.deepCells;
            co_await Tween(data.maxTCells, Ease::Linear, [&highlight, deep](float t) { highlight = deep * t; });
            co_await Tween(data.maxTCells, Ease::Linear, [&highlight, deep](float t) { highlight = deep * (1.0F - t); });
        }
        co_await Seconds(data.pauseBetweenCells);
    }
}

RouletteTable& BuildRouletteTable(Object& parent) {
    Roulette& table = Roulette::Instance();
    // The component goes on the parent and not on the screen it shows and hides, so hiding field
    // does not hide the component's own object.
    RouletteTable& view = parent.AddComponent<RouletteTable>();
    Object& screen =
        ChanceWidgets::GameScreen(parent, "RouletteTable", "chance_roulette_title", kFelt, [] { Roulette::Instance().Close(); });
    view.field = &screen;

    Object& wheel = screen.AddChild("Wheel");
    // Fits between the value boxes: the wheel spans x 260 to 820, the left boxes end at 245 and
    // the right ones start at 835. Its bottom at 710 leaves 10 before the status line.
    wheel.rect.Pin({0.5F, 0}, {0, 150}, {560, 560});
    wheel.rect.pivot = {0.5F, 0};
    wheel.AddComponent<RouletteWheelView>();

    view.lastPayout = &ChanceWidgets::ValueBox(screen, "LastPayout", "chance_last_win", {30, 190}, {215, 150}, Colors::Accent);
    view.total = &ChanceWidgets::ValueBox(screen, "Total", "chance_total", {30, 370}, {215, 150}, Colors::Accent);
    view.bonus = &ChanceWidgets::ValueBox(screen, "Bonus", "chance_bonus_spins", {835, 190}, {215, 150}, Colors::Accent);
    view.lastNumber = &ChanceWidgets::ValueBox(screen, "LastNumber", "chance_roulette_number", {30, 550}, {215, 150}, kLine);
    ChanceWidgets::MoneyBox(screen, {835, 550}, {215, 150}, Colors::Accent);
    Button& ad = Widgets::TextButton(screen, "AdButton", "chance_bonus_ad", Colors::Secondary, Colors::TextOnColor,
                                     [] { Roulette::Instance().ClickAd(); });
    ad.GetObject().rect.Pin({0, 0}, {835, 370}, {215, 150});
    ad.GetObject().rect.pivot = {0, 0};
    Widgets::Picture(ad.GetObject(), "Icon", "emoji:📺").GetObject().rect.Pin({0.5F, 0}, {0, 14}, {60, 60});
    ad.GetObject().Child("Label")->rect.Stretch(Space::XS, 70, Space::XS, Space::XS);

    view.status = &Widgets::Text(screen, "Status", "", Type::Body, Colors::TextOnColor, Align::Center, true);
    view.status->GetObject().rect.Pin({0.5F, 0}, {0, 720}, {1000, 70});
    view.status->GetObject().rect.pivot = {0.5F, 0};

    BuildCells(screen, view, table);
    BuildChips(screen, view, table);

    Button& start = Widgets::TextButton(screen, "StartButton", "chance_spin", Colors::Primary, Colors::TextOnColor,
                                        [] { Roulette::Instance().StartRotate(); });
    // The chips at rest end at 1762, so the button begins 22 below them.
    start.GetObject().rect.Pin({0.5F, 0}, {0, 1784}, {640, Size::ButtonHeight});
    start.GetObject().rect.pivot = {0.5F, 0};
    view.startButton = &start;
    // Kept because Refresh recolours the button's face and caption itself when startEnabled
    // changes.
    view.startImage = start.GetObject().GetComponent<Image>();
    view.startCaption = start.GetObject().Find("Label")->GetComponent<Label>();
    return view;
}

}  // namespace ll
