/*
 * Shows the daily reward as a list of day tiles and keeps the main page's button in step with it.
 * BuildDailyPanel creates the widgets and hands their pointers to the component; from then on
 * DailyController's events drive Refresh, which reads the controller's state and chooses between
 * the finished, ready and waiting looks. A ready day goes through Present, the tile's button calls
 * Get, and the Collected event brings the tile back through SendBack. The component sits on the
 * overlay and not on the panel, so closing the panel does not disable it.
 */
#include "views/rewards/DailyPanel.h"

#include <cstdio>
#include <string>

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/StringFormat.h"
#include "engine/ui/Tween.h"
#include "foundation/LocalizationController.h"
#include "platform/DeviceClock.h"
#include "rewards/DailyController.h"
#include "shell/BackController.h"
#include "shell/ShellWidgets.h"
#include "shell/Theme.h"
#include "views/rewards/DailyItemForm.h"
#include "views/rewards/RewardWidgets.h"

namespace ll {

using namespace Theme;

namespace {
constexpr Vec2 CardSize{980, 1240};
constexpr Vec2 TileSize{210, 300};
constexpr float TileGap = 24.0F;
constexpr float ListTop = 310.0F;
constexpr float ListBottom = 180.0F;
}  // namespace

bool DailyPanel::isActive() const { return panel->ActiveSelf(); }

void DailyPanel::OnEnable() {
    // The back step is ignored while the panel is hidden.
    Listen(BackController::Closing(BackController::Step::DailyRewards), [this] {
        if (isActive()) Close();
    });
    Listen(DailyController::StatusChecked, [this] { Refresh(); });
    Listen(DailyController::Changed, [this] { Refresh(); });
    Listen(DailyController::Collected, [this](int index) {
        scroll->SetEnabled(true);
        // The tile starts its way back before a finished week closes the panel. The fades and the
        // texts come last, since they are read from the controller's state after the collection.
        SendBack(index);
        if (DailyController::IsFinished()) Close();
        FadeCollected();
        Refresh();
    });
}

void DailyPanel::Start() {
    // The resting places must be stored before the first Refresh, which may already present a tile
    // and so move it.
    for (DailyItemForm* tile : tiles) tile->RememberLayout();
    FadeCollected();
    Refresh();
}

void DailyPanel::FadeCollected() {
    for (size_t i = 0; i < tiles.size(); ++i) {
        // Day counts from 1 and tiles from 0. On day 3, tiles 0 and 1 are covered as collected and
        // tile 2 is marked as next; a day past the last tile covers them all and marks none.
        tiles[i]->SetCollected(static_cast<int>(i) < DailyController::Day() - 1);
        tiles[i]->SetNext(static_cast<int>(i) == DailyController::Day() - 1);
    }
}

void DailyPanel::Refresh() {
    // Without a life (a scene opened from the console) there is no week to show.
    if (DailyController::Day() < 1) {
        button->SetActive(false);
        perch->SetActive(false);
        return;
    }
    const bool finished = DailyController::IsFinished();
    // Set before the finished check below, so the parrot is kept up to date after the week is over
    // too.
    parrotMarker->SetActive(DailyController::IsParrot());
    button->SetActive(!finished);
    perch->SetActive(finished);
    // Leaving here also keeps a finished week away from the tile lookup by day further down.
    if (finished) {
        dim->SetActive(false);
        return;
    }
    dayText->SetText(LocalizationController::GetText("rewards_daily_day") + " " + std::to_string(DailyController::Day()));
    const bool ready = DailyController::IsReady();
    readyIndicator->SetActive(ready);
    notReadyIndicator->SetActive(!ready);
    buttonWaiting->SetActive(!ready);
    if (ready) {
        statusText->SetText(LocalizationController::GetText("rewards_daily_ready"));
        DailyItemForm& current = *tiles.at(static_cast<size_t>(DailyController::Day() - 1));
        // Refresh runs again at every status check, so a tile that has already grown is not
        // presented twice. With the panel hidden nothing moves; Open calls Refresh once the panel
        // is visible.
        if (!current.IsPresented() && isActive()) Present(DailyController::Day() - 1);
        return;
    }
    const std::string left = DailyController::Countdown(DailyController::TimeLeft());
    // Which day comes next and when, on the device's clock as the player reads it.
    const DateTime at = DailyController::NextDateTime();
    // Five characters such as "09:05" and the terminating zero need six bytes.
    char clock[8];
    std::snprintf(clock, sizeof clock, "%02d:%02d", at.Hour(), at.Minute());
    // A bare clock time reads as today's; a new life's first day, a whole day off, must say tomorrow.
    const char* key = at.DateOnly() > Clock::Now().DateOnly() ? "rewards_daily_next_tomorrow" : "rewards_daily_next_at";
    statusText->SetText(Format(LocalizationController::GetText(key), DailyController::Day(), clock, left));
    // The same remaining time goes to the panel's pill and to the one under the main page's
    // button, so the two cannot differ.
    countdownText->SetText(left);
    buttonCountdownText->SetText(left);
}

void DailyPanel::Open() {
    const DailyController& daily = DailyController::Instance();
    for (size_t i = 0; i < tiles.size(); ++i) {
        // The sums are asked for at each opening, so the tiles show what MoneyOf gives now and not
        // what it gave when they were built. Tile i belongs to day i of the design, which is why
        // there must not be more tiles than days.
        tiles[i]->Fill(daily.Design().days[i], daily.MoneyOf(static_cast<int>(i)));
    }
    // The panel has to be active before Refresh, because a ready tile is presented only while
    // isActive holds.
    panel->SetActive(true);
    StartSequence(Pop(*panel->Child("Card"), 0.04F, Motion::Normal));
    Refresh();
}

void DailyPanel::Close() {
    // Present switches scrolling off, and closing without collecting would otherwise leave it off.
    // The presented tile is not sent back here: it keeps its scale, so the next Open finds it
    // already presented.
    scroll->SetEnabled(true);
    panel->SetActive(false);
}

// The tile is not touched here; it goes back only when the Collected event arrives.
void DailyPanel::Get() { DailyController::Instance().Get(); }

// The middle of the list's visible part, wherever it has been scrolled to; a tile grows down from its top.
Vec2 DailyPanel::CentrePoint(float scale) const {
    const float visible = CardSize.y - ListTop - ListBottom;
    // The scroll offset is added because tiles are placed within the scrolled list. The visible
    // height is 1240 - 310 - 180 = 750; a tile at scale 1.6 is 480 high, which leaves 270, so its
    // top goes 135 below the visible edge.
    return {0, scroll->Offset() + (visible - TileSize.y * scale) * 0.5F};
}

void DailyPanel::Present(int index) {
    DailyItemForm& tile = *tiles.at(static_cast<size_t>(index));
    Object& object = tile.GetObject();
    // The collect button stays hidden until the tile has arrived, and scrolling stops so that the
    // computed centre remains the centre.
    tile.collectButton->SetActive(false);
    scroll->SetEnabled(false);
    // The order matters: the dim layer is moved to the end first and the tile after it, so the
    // tile lies above the layer and the other tiles below.
    dim->SetAsLastSibling();
    object.SetAsLastSibling();
    const Vec2 from = tile.StartPosition();
    const Vec2 to = CentrePoint(tile.AnimScale);
    const float scale = tile.AnimScale;
    // The lambda captures nothing and takes all it needs as parameters. Parameters are kept in the
    // coroutine's own frame, while captures would be gone with the temporary lambda at the first
    // suspension.
    StartSequence([](DailyPanel& self, Object& moved, DailyItemForm& form, Vec2 start, Vec2 end, float big) -> Sequence {
        co_await Tween(self.animationTime, Ease::Linear, [&moved, start, end, big](float t) {
            moved.rect.position = Lerp(start, end, t);
            moved.rect.SetScale(Lerp(1.0F, big, t));
        });
        self.dim->SetActive(true);
        form.collectButton->SetActive(true);
    }(*this, object, tile, from, to, scale));
}

void DailyPanel::SendBack(int index) {
    DailyItemForm& tile = *tiles.at(static_cast<size_t>(index));
    Object& object = tile.GetObject();
    dim->SetActive(false);
    tile.collectButton->SetActive(false);
    // The way back begins at the tile's present position and scale, not at the centre point, so it
    // does not jump if the list or the scale has changed. For a tile at rest both ends are equal
    // and nothing moves.
    const Vec2 from = object.rect.position;
    const Vec2 to = tile.StartPosition();
    const float scale = object.rect.scale.y;
    StartSequence(Tween(animationTime, Ease::Linear, [&object, from, to, scale](float t) {
        object.rect.position = Lerp(from, to, t);
        object.rect.SetScale(Lerp(scale, 1.0F, t));
    }));
}

namespace {

DailyItemForm& BuildTile(Object& list, DailyPanel& daily, int index, Vec2 at, const DailyDayData& day) {
    Image& card = Widgets::Box(list, "Day" + std::to_string(index + 1), Colors::SurfaceAlt, Radius::Medium, true);
    card.outlineWidth = 3.0F;
    card.outlineColor = Colors::Outline;
    Object& tile = card.GetObject();
    tile.rect.Pin({0.5F, 0}, at, TileSize);
    DailyItemForm& form = tile.AddComponent<DailyItemForm>();
    const bool last = index == DailyDesign::DayCount - 1;
    Pin(Widgets::Text(tile, "Title", std::to_string(index + 1), Type::Caption, Colors::TextMuted, Align::Center, true), {0.5F, 0},
        {0, 10}, {180, 44});
    // The parrot wins over the gift when the last day is also a parrot day.
    const char* picture = day.parrotDay ? "emoji:🦜" : last ? "emoji:🎁" : "emoji:💰";
    Pin(Widgets::Picture(tile, "Picture", picture), {0.5F, 0}, {0, 58}, {96, 96});
    Object& stat = tile.AddChild("Stat");
    stat.rect.Pin({0.5F, 0}, {0, 164}, {190, 50});
    Pin(Widgets::Picture(stat, "Icon", "emoji:❤️"), {0, 0.5F}, {8, 0}, {40, 40});
    form.statText = &Widgets::Text(stat, "Value", "", Type::Small, Colors::Health, Align::Left, true);
    Pin(*form.statText, {0, 0.5F}, {56, 0}, {130, 48});
    Object& money = tile.AddChild("Money");
    money.rect.Pin({0.5F, 0}, {0, 222}, {190, 50});
    Pin(Widgets::Picture(money, "Icon", "emoji:💵"), {0, 0.5F}, {8, 0}, {40, 40});
    form.moneyText = &Widgets::Text(money, "Value", "", Type::Small, Colors::Money, Align::Left, true);
    Pin(*form.moneyText, {0, 0.5F}, {56, 0}, {130, 48});
    form.frame = &card;
    Image& tag = Widgets::Box(tile, "Next", Colors::Primary, Radius::Pill);
    tag.GetObject().rect.Pin({0.5F, 0}, {0, -22}, {150, 44});
    Widgets::KeyText(tag.GetObject(), "Label", "rewards_daily_next", Type::Small, Colors::TextOnColor, Align::Center, true)
        .GetObject()
        .rect.Stretch();
    form.nextMark = &tag.GetObject();
    form.nextMark->SetActive(false);
    // Added after the picture, the sums and the tag, so the half-clear cover lies over them; the
    // parrot marker and the button are added later and stay above it.
    Image& fade = Widgets::Box(tile, "Collected", Colors::Surface.WithAlpha(0.75F), Radius::Medium);
    fade.GetObject().rect.Stretch();
    Pin(Widgets::Picture(fade.GetObject(), "Check", "emoji:✅"), {0.5F, 0.5F}, {0, 0}, {96, 96});
    form.fadeCover = &fade.GetObject();
    form.parrotMarker = &Pin(Widgets::Picture(tile, "ParrotDay", "emoji:🦜"), {1, 0}, {-4, 4}, {48, 48});
    form.parrotMarker->SetActive(false);
    Button& get = Widgets::TextButton(tile, "GetButton", "rewards_daily_collect", Colors::Primary, Colors::TextOnColor,
                                      [&daily] { daily.Get(); });
    // The offset pushes the button past the tile's lower edge.
    get.GetObject().rect.Pin({0.5F, 1}, {0, 56}, {200, 96});
    get.GetObject().GetComponentInChildren<Label>()->fontSize = Type::Caption;
    form.collectButton = &get.GetObject();
    form.collectButton->SetActive(false);
    return form;
}

// The dot and the countdown pill are children of the button and vanish with it. The perch and the
// parrot hang on the slot instead, so they can be shown once Refresh has hidden the button.
void BuildButton(Object& stage, DailyPanel& daily) {
    Object& slot = stage.AddChild("Daily");
    slot.rect.Pin({0, 0}, {Space::M, Space::M}, {150, 200});
    Button& button = Widgets::IconButton(slot, "DailyButton", "emoji:🎁", Colors::Surface, [&daily] { daily.Open(); });
    button.GetObject().rect.Pin({0.5F, 0}, {0, 0}, {136, 136});
    daily.button = &button.GetObject();
    Image& dot = Widgets::Box(button.GetObject(), "Ready", Colors::Danger, Radius::Pill);
    Pin(dot, {1, 0}, {-6, 6}, {36, 36});
    daily.readyIndicator = &dot.GetObject();
    Image& pill = Widgets::Box(button.GetObject(), "Waiting", Colors::Surface, Radius::Pill, true);
    pill.GetObject().rect.Pin({0.5F, 0}, {0, 144}, {150, 48});
    daily.buttonWaiting = &pill.GetObject();
    daily.buttonCountdownText = &Widgets::Text(pill.GetObject(), "Countdown", "", Type::Small, Colors::Text, Align::Center, true);
    daily.buttonCountdownText->GetObject().rect.Stretch(8, 0, 8, 0);
    Object& perch = Pin(Widgets::Picture(slot, "Perch", "emoji:🪵"), {0.5F, 0}, {0, 70}, {136, 70});
    daily.perch = &perch;
    daily.parrotMarker = &Pin(Widgets::Picture(slot, "Parrot", "emoji:🦜"), {0.5F, 0}, {0, 0}, {90, 90});
}

}  // namespace

// DailyController must exist by now, since its design decides the pictures and the parrot days.
// The sums stay empty until Open fills them.
void BuildDailyPanel(Object& overlay, Object& stage) {
    DailyPanel& daily = overlay.AddComponent<DailyPanel>();
    Object& panel = Widgets::Modal(overlay, "DailyPanel", CardSize);
    daily.panel = &panel;
    Object& card = *panel.Child("Card");
    Pin(Widgets::Picture(card, "Icon", "emoji:🎁"), {0, 0}, {Space::L, Space::L}, {96, 96});
    Pin(Widgets::KeyText(card, "Title", "rewards_daily_title", Type::Heading, Colors::Text, Align::Left, true), {0, 0},
        {160, Space::L + 8}, {600, 80});
    Widgets::BackKeyButton(card, "CloseButton", "emoji:✖️", Colors::SurfaceAlt, [&daily] { daily.Close(); })
        .GetObject()
        .rect.Pin({1, 0}, {-Space::L, Space::L - 8}, {112, 112});
    daily.dayText = &Widgets::Text(card, "Day", "", Type::Body, Colors::Primary, Align::Center, true);
    Pin(*daily.dayText, {0.5F, 0}, {0, 170}, {800, 64});
    daily.statusText = &Widgets::Text(card, "Status", "", Type::Caption, Colors::TextMuted, Align::Center);
    Pin(*daily.statusText, {0.5F, 0}, {0, 236}, {860, 56});

    Object& viewport = card.AddChild("List");
    viewport.rect.Stretch(0, ListTop, 0, ListBottom);
    ScrollView& scroll = viewport.AddComponent<ScrollView>();
    Object& list = viewport.AddChild("Content");
    list.rect.anchorMin = {0, 0};
    list.rect.anchorMax = {1, 0};
    // Two rows of 300, three gaps of 24 and 40 more make 712, which is less than the 750 visible.
    list.rect.size = {0, 2 * TileSize.y + 3 * TileGap + 40};
    scroll.content = &list;
    daily.scroll = &scroll;
    const DailyDesign& design = DailyController::Instance().Design();
    for (int i = 0; i < DailyDesign::DayCount; ++i) {
        const bool top = i < 4;
        const int column = top ? i : i - 4;
        const float columns = top ? 4.0F : 3.0F;
        // Each row is centred on x = 0 with a step of 210 + 24 = 234. Four tiles stand at -351,
        // -117, 117 and 351, and three at -234, 0 and 234.
        const float x = (static_cast<float>(column) - (columns - 1) * 0.5F) * (TileSize.x + TileGap);
        // The rows start at 24 and at 48 + 300 + 20 = 368, which leaves 44 between them.
        const float y = top ? TileGap : 2 * TileGap + TileSize.y + 20;
        DailyItemForm& tile = BuildTile(list, daily, i, {x, y}, design.days[static_cast<size_t>(i)]);
        tile.parrotMarker->SetActive(design.days[static_cast<size_t>(i)].parrotDay);
        // Tiles are added in day order; FadeCollected, Present and SendBack use the day's index as
        // the place in this vector.
        daily.tiles.push_back(&tile);
    }
    // The layer is a child of the same list as the tiles, as Present orders it among them. Its
    // negative margins carry it 2000 units past the list on each side.
    Image& dim = Widgets::Box(list, "TileDim", Colors::Dim, Radius::Large);
    dim.GetObject().rect.Stretch(-2000, -2000, -2000, -2000);
    dim.raycastTarget = true;
    daily.dim = &dim.GetObject();
    daily.dim->SetActive(false);

    Image& waiting = Widgets::Box(card, "Waiting", Colors::SurfaceAlt, Radius::Pill);
    waiting.GetObject().rect.Pin({0.5F, 1}, {0, -Space::L}, {520, 110});
    Pin(Widgets::Picture(waiting.GetObject(), "Icon", "emoji:⏳"), {0, 0.5F}, {Space::M, 0}, {64, 64});
    daily.countdownText = &Widgets::Text(waiting.GetObject(), "Countdown", "", Type::Heading, Colors::Text, Align::Center, true);
    daily.countdownText->GetObject().rect.Stretch(100, 0, Space::M, 0);
    daily.notReadyIndicator = &waiting.GetObject();
    BuildButton(stage, daily);
}

}  // namespace ll
