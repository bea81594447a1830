/*
 * Draws a life as lines of money, health and mood over age, with tappable marks for its events, a
 * band of sections and a line of typical money. Build makes the widget, Show stores the data and
 * places the marks, and Draw paints. The shapes and texts are worked out in Rebuild and kept, so a
 * frame on the same rectangle only paints them. Plot gives the marks and the drawing one shared
 * frame, which keeps each icon above its stem. Layout is reckoned in the chart's own units, and
 * ToCanvas turns it into canvas places.
 */
#include "views/history/LifeChart.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Object.h"
#include "engine/StringFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/F.h"
#include "foundation/LocalizationController.h"
#include "platform/render/Renderer.h"
#include "shell/ShellWidgets.h"
#include "shell/Theme.h"

namespace ll {
namespace {

using namespace Theme;

// The chart's parts from top to bottom, in its own units.
constexpr float Pad = 20.0F;
constexpr float LegendTop = 14.0F;
constexpr float CaptionTop = 62.0F;
constexpr float CaptionHeight = 76.0F;
constexpr float MarkersTop = 140.0F;
constexpr float MarkerSize = Size::TouchTarget;
// The plot starts 8 units under the row of icons, so a larger touch target pushes it down and
// makes it shorter.
constexpr float PlotTop = MarkersTop + MarkerSize + 8.0F;
constexpr float AgeLabelsHeight = 38.0F;
constexpr float BandHeight = 22.0F;
constexpr float PlotLeft = 124.0F;
constexpr float PlotRightMargin = 70.0F;
constexpr float LabelSize = Type::Small;
// Health and mood reach 125 with the best pets.
constexpr float StatTop = 125.0F;

// The sections from the first steps to the top, from the cool of the palette to its warm.
constexpr std::array<Color, 9> SectionColors = {
    Colors::BarTrack, Color::Hex(0xB2DFDB), Color::Hex(0x80CBC4), Colors::Secondary,   Color::Hex(0xFFD54F),
    Colors::Accent,   Colors::Warning,      Colors::Primary,      Colors::PrimaryDark,
};

// The marks in the order their icons stand for a shared place: the rarest first.
struct MarkLook {
    LifeMark mark;
    const char* picture;
    const char* key;
};
// The order is also the ranking used by Rank, so moving an entry changes which icon a shared place
// shows.
constexpr std::array<MarkLook, 5> MarkLooks = {{
    {LifeMark::Revival, "emoji:💖", "chart_mark_revival"},
    {LifeMark::BigWin, "emoji:🎰", "chart_mark_bigwin"},
    {LifeMark::CareerStep, "emoji:💼", "chart_mark_career"},
    {LifeMark::Home, "emoji:🏠", "chart_mark_home"},
    {LifeMark::Car, "emoji:🚗", "chart_mark_car"},
}};

// Each mark must have an entry in MarkLooks: the result of the search is used without a check for
// the end.
const MarkLook& LookOf(LifeMark mark) {
    return *std::find_if(MarkLooks.begin(), MarkLooks.end(), [mark](const MarkLook& look) { return look.mark == mark; });
}

// The place in the table, 0 for the rarest; a big win is 1, so it gives way only to a revival.
int Rank(LifeMark mark) { return static_cast<int>(&LookOf(mark) - MarkLooks.data()); }

// Months are counted from birth, so month 305 is told as age 25.
std::string AtAge(int month) {
    const int age = month / 12;
    return Format(LocalizationController::GetText("chart_at_age"), age, F::GetYearText(age));
}

// 100, 1K, 10K, 100K, 1M, ... for the money axis.
std::string DecadeText(int decade) {
    static constexpr std::array<const char*, 4> Suffixes = {"", "K", "M", "B"};
    // Decade 5 falls in group 1 with two zeros left, giving 100K, and decade 7 gives 10M. The
    // group stops at billions, so decade 12 reads 1000B.
    const int group = std::min(decade / 3, 3);
    std::string text = "1" + std::string(static_cast<size_t>(decade - group * 3), '0');
    return text + Suffixes[static_cast<size_t>(group)];
}

// Multiplies the colour's own alpha instead of replacing it: a line already at 0.6 drawn at half
// strength ends at 0.3.
Color Faded(Color color, float alpha) { return color.WithAlpha(color.a * alpha); }

// A colour seen through the chart's ground, as one opaque colour: a faint line's pieces overlap at
// its turns, and see-through pieces would darken there.
Color OnGround(Color color, float share) {
    // At a share of 0.3 each channel is three tenths of the colour and seven tenths of the ground.
    const auto mix = [share](float a, float b) { return a * share + b * (1.0F - share); };
    const Color ground = Colors::SurfaceAlt;
    return {mix(color.r, ground.r), mix(color.g, ground.g), mix(color.b, ground.b), 1.0F};
}
// Both the legend's swatch and the line itself use this share, so their colours match.
constexpr float TypicalShare = 0.3F;

}  // namespace

float LifeChart::Frame::X(int month) const {
    // Counts at least one month of span, so a frame without any does not divide by zero. From
    // month 216 to 456, month 336 lies halfway; months outside are held at the edges.
    const float share = static_cast<float>(month - firstMonth) / static_cast<float>(std::max(1, lastMonth - firstMonth));
    return left + std::clamp(share, 0.0F, 1.0F) * (right - left);
}

float LifeChart::Frame::MoneyY(double money) const {
    // Money is placed by its power of ten. Anything below 1, debts included, counts as 1, since a
    // logarithm needs a positive number.
    const float decade = static_cast<float>(std::log10(std::max(money, 1.0)));
    // Y grows downwards, so the height is taken off the bottom. With decades 2 to 6, an amount of
    // 10,000 lies in the middle. The high decade must be above the low one.
    return bottom - (std::clamp(decade, lowDecade, highDecade) - lowDecade) / (highDecade - lowDecade) * (bottom - top);
}

// A value of 50 lies two fifths of the way up, because the scale ends at 125 and not at 100.
float LifeChart::Frame::StatY(float value) const { return bottom - std::clamp(value, 0.0F, StatTop) / StatTop * (bottom - top); }

LifeChart& LifeChart::Build(Object& parent, const std::string& name, Vec2 size, const std::string& hintKey) {
    Object& object = parent.AddChild(name);
    object.rect.size = size;
    LifeChart& chart = object.AddComponent<LifeChart>();
    chart.hintKey_ = hintKey;
    Label& caption = Widgets::Text(object, "Caption", "", Type::Small, Colors::Text, Align::Left);
    caption.GetObject().rect.Pin({0, 0}, {Pad, CaptionTop}, {size.x - 2 * Pad, CaptionHeight});
    caption.bestFit = true;
    caption.minFontSize = 22.0F;
    // One label serves both the hint written by Show and the sentence written by Tell.
    chart.caption_ = &caption;
    Object& holder = object.AddChild("Marks");
    holder.rect.Stretch();
    // PlaceMarkers adds its icons to this holder, so it must be set before the first Show with a
    // mark in its history.
    chart.markerHolder_ = &holder;
    return chart;
}

LifeChart::Frame LifeChart::Plot() const {
    const Vec2 size = GetObject().rect.size;
    Frame frame;
    frame.left = PlotLeft;
    frame.right = size.x - PlotRightMargin;
    frame.top = PlotTop;
    frame.bottom = size.y - AgeLabelsHeight - BandHeight - 14.0F;
    const auto& samples = history_.Samples();
    if (!samples.empty()) {
        // The axis starts on a whole year: a first sample in month 221 gives 221 / 12 * 12 = 216,
        // age 18. It also spans at least a year, so a short history still has some width.
        frame.firstMonth = samples.front().month / 12 * 12;
        frame.lastMonth = std::max(samples.back().month, frame.firstMonth + 12);
    }
    // The top of the money axis is never below 10,000. The typical lives count too, so their line
    // also fits: 250,000 as the highest amount rounds up to decade 6, a top line of 1M.
    double richest = 10'000.0;
    for (const LifeSample& sample : samples) richest = std::max(richest, static_cast<double>(sample.money));
    for (const TypicalLives::AtAge& at : typical_) richest = std::max(richest, static_cast<double>(at.money));
    frame.highDecade = std::ceil(static_cast<float>(std::log10(richest)));
    return frame;
}

void LifeChart::Show(LifeHistory history, std::vector<TypicalLives::AtAge> typical) {
    history_ = std::move(history);
    typical_ = std::move(typical);
    // No real rectangle has a width of -1, so the next Draw finds a difference and rebuilds with
    // the new data.
    builtFor_ = {-1, -1, -1, -1};
    if (caption_ != nullptr) {
        caption_->SetText(LocalizationController::GetText(history_.Empty() ? "chart_empty" : hintKey_));
        caption_->color = Colors::TextMuted;
    }
    // Comes after the history is stored, since both the frame and the marks are read from it.
    PlaceMarkers();
}

void LifeChart::PlaceMarkers() {
    // Icons are kept and used again from one history to the next. The ones not needed stay hidden,
    // and Rebuild passes over them.
    for (Marker& marker : markers_) marker.object->SetActive(false);
    const Frame frame = Plot();
    size_t used = 0;
    const auto startMarker = [&](int month, LifeMark mark) {
        if (used == markers_.size()) {
            const size_t index = markers_.size();
            Object& object = markerHolder_->AddChild("Mark" + std::to_string(index));
            object.rect.size = {MarkerSize, MarkerSize};
            Widgets::Box(object, "Disc", Colors::Surface, Radius::Pill, true).GetObject().rect.Stretch(10, 10, 10, 10);
            Widgets::Picture(object, "Icon", "").GetObject().rect.Stretch(24, 24, 24, 24);
            // The button keeps an index and not a pointer, because markers_ may move its elements
            // when it grows.
            object.AddComponent<Button>([this, index] { Tell(index); });
            markers_.push_back({0, mark, "", &object});
        }
        Marker& marker = markers_[used++];
        marker.month = month;
        marker.mark = mark;
        marker.sentence.clear();
        marker.object->SetActive(true);
        // The icon is centred over its month by starting half its width to the left.
        marker.object->rect.Pin({0, 0}, {frame.X(month) - MarkerSize / 2, MarkersTop}, {MarkerSize, MarkerSize});
    };
    // Months close together share an icon: it shows the rarest of their events and tells it first,
    // then the others in their order.
    struct Event {
        int month;
        LifeMark mark;
    };
    std::vector<Event> shared;
    // Closes the group that belongs to the latest marker. It has to run before startMarker, which
    // moves on to the next one; before the first marker the group is empty and it returns at once.
    const auto finish = [&] {
        if (shared.empty()) return;
        Marker& marker = markers_[used - 1];
        // Among events of equal rank the first found wins, so the earliest one is told first.
        const auto icon = std::min_element(shared.begin(), shared.end(),
                                           [](const Event& a, const Event& b) { return Rank(a.mark) < Rank(b.mark); });
        // Moves the rarest to the front and keeps the rest in order: home, car, big win, home
        // becomes big win, home, car, home.
        std::rotate(shared.begin(), icon, icon + 1);
        marker.mark = shared.front().mark;
        constexpr size_t MostTold = 3;
        for (size_t i = 0; i < shared.size() && i < MostTold; ++i) {
            if (i > 0) marker.sentence += "; ";
            marker.sentence += AtAge(shared[i].month) + ": " + LocalizationController::GetText(LookOf(shared[i].mark).key);
        }
        // Of five events, three are told and the ellipsis stands for the other two.
        if (shared.size() > MostTold) marker.sentence += "…";
        marker.object->Child("Icon")->GetComponent<Image>()->picture = LookOf(marker.mark).picture;
        shared.clear();
    };
    for (const LifeSample& sample : history_.Samples()) {
        for (const MarkLook& look : MarkLooks) {
            if (!sample.Has(look.mark)) continue;
            // The distance is taken from the month that opened the marker, not from the last event
            // added. A long chain of close events is therefore split, and neighbouring icons don't
            // overlap.
            if (used == 0 || frame.X(sample.month) - frame.X(markers_[used - 1].month) >= MarkerSize) {
                finish();
                startMarker(sample.month, look.mark);
            }
            // A month with several marks adds one event for each, in the order of MarkLooks.
            shared.push_back({sample.month, look.mark});
        }
    }
    // The last group has no following marker to close it, so it is closed here.
    finish();
}

void LifeChart::Tell(size_t marker) {
    if (marker >= markers_.size() || caption_ == nullptr) return;
    caption_->SetText(markers_[marker].sentence);
    // The stronger colour sets a told event apart from the muted hint, which returns with the next
    // Show.
    caption_->color = Colors::Text;
}

// With the chart drawn at (100, 200) and a unit of 0.5, the local point (20, 14) lands on (110,
// 207).
Vec2 LifeChart::ToCanvas(Vec2 local) const { return {builtFor_.x + local.x * unit_, builtFor_.y + local.y * unit_}; }

// Turns the points in points_ into two triangles for each piece of line. Width is in chart units
// and the result in canvas places, so builtFor_ and unit_ must already be set. Fewer than two
// points leave the result empty.
void LifeChart::AddLine(std::vector<Vec2>& into, float width) {
    into.clear();
    const float half = width * 0.5F * unit_;
    for (size_t i = 1; i < points_.size(); ++i) {
        // A point whose x is not a number marks a gap: neither the piece leading to it nor the one
        // leaving it is drawn.
        if (std::isnan(points_[i - 1].x) || std::isnan(points_[i].x)) continue;
        const Vec2 a = ToCanvas(points_[i - 1]), b = ToCanvas(points_[i]);
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        // Two points on the same place have no direction, and dividing by their length would spoil
        // the corners.
        if (length <= 0.0F) continue;
        // Each piece reaches half a width past its ends, so the turns of the line leave no notch.
        const Vec2 along{dx / length * half, dy / length * half};
        // The same length as along, turned by a right angle. A level piece from x 10 to 20 with a
        // width of 4 becomes a box from 8 to 22, 2 above and 2 below the line.
        const Vec2 across{-along.y, along.x};
        const Vec2 p1{a.x - along.x + across.x, a.y - along.y + across.y};
        const Vec2 p2{b.x + along.x + across.x, b.y + along.y + across.y};
        const Vec2 p3{b.x + along.x - across.x, b.y + along.y - across.y};
        const Vec2 p4{a.x - along.x - across.x, a.y - along.y - across.y};
        // The four corners go round the piece, and the diagonal from p1 to p3 splits it into two
        // triangles.
        into.insert(into.end(), {p1, p2, p3, p1, p3, p4});
    }
}

void LifeChart::Rebuild(Renderer& renderer, const Rect& rect) {
    // The rectangle and the unit come first, because ToCanvas, the text measuring and AddLine all
    // read them.
    builtFor_ = rect;
    const Vec2 size = GetObject().rect.size;
    // A chart 1,080 units wide drawn 540 wide has a unit of 0.5; a chart without width falls back
    // to 1.
    unit_ = size.x > 0.0F ? rect.w / size.x : 1.0F;
    const Frame frame = Plot();
    boxes_.clear();
    texts_.clear();
    const auto box = [&](float x, float y, float w, float h, Color color) {
        const Vec2 at = ToCanvas({x, y});
        boxes_.push_back({{at.x, at.y, w * unit_, h * unit_}, color});
    };
    const auto width = [&](const std::string& words, float size, bool bold) {
        // Measured at the size really drawn and then turned back into chart units, so that layout
        // can add it to other lengths.
        return renderer.MeasureText(words, size * unit_, bold).x / unit_;
    };
    // centre: the share of the text's width left of x.
    const auto text = [&](std::string words, float x, float y, Color color, bool bold, float centre = 0.0F,
                          float size = LabelSize) {
        const float wide = width(words, size, bold);
        // A centre of 0 starts the text at x, 0.5 centres it there and 1 ends it there.
        texts_.push_back({std::move(words), ToCanvas({x - wide * centre, y}), size * unit_, color, bold});
        return wide;
    };

    // Legend: one row, in smaller type where the language's words are long.
    std::vector<std::pair<std::string, Color>> entries = {{LocalizationController::GetText("chart_money"), Colors::Money},
                                                          {LocalizationController::GetText("chart_health"), Colors::Health},
                                                          {LocalizationController::GetText("chart_mood"), Colors::Mood}};
    if (!typical_.empty())
        entries.push_back({LocalizationController::GetText("chart_typical"), OnGround(Colors::Money, TypicalShare)});
    constexpr float Swatch = 36.0F, SwatchGap = 10.0F, EntryGap = 28.0F;
    float wanted = 0.0F;
    for (const auto& entry : entries) wanted += Swatch + SwatchGap + width(entry.first, LabelSize, false) + EntryGap;
    // The gap after the last entry isn't needed, so it is added back to the room. With 588 units
    // of room and 735 wanted, everything shrinks to 0.8; a row that fits is never enlarged.
    const float k = std::min(1.0F, (size.x - 2 * Pad + EntryGap) / wanted);
    float x = Pad;
    for (const auto& [name, color] : entries) {
        box(x, LegendTop + 12.0F, Swatch * k, 10.0F, color);
        x += (Swatch + SwatchGap) * k;
        // Smaller type is lowered by half of what it lost, so it stays centred in the row.
        x += text(name, x, LegendTop + LabelSize * (1.0F - k) * 0.5F, Colors::Text, false, 0.0F, LabelSize * k) + EntryGap * k;
    }

    // The money decades across the plot, and the health and mood scale on the right.
    const int low = static_cast<int>(frame.lowDecade), high = static_cast<int>(frame.highDecade);
    // A label needs a line and a half of room; on a short plot every second or third decade is named.
    const float perDecade = (frame.bottom - frame.top) / static_cast<float>(std::max(1, high - low));
    // If a label needs 45 units and the decades lie 20 apart, 45 / 20 rounds up to 3, and every
    // third decade is named.
    const int step = std::max(1, static_cast<int>(std::ceil(LabelSize * 1.5F / perDecade)));
    for (int decade = low; decade <= high; ++decade) {
        const float y = frame.MoneyY(std::pow(10.0, decade));
        box(frame.left, y - 1.0F, frame.right - frame.left, 2.0F, Colors::Outline);
        // Counted down from the top, so the highest decade always has its label: with 7 on top and
        // a step of 3, those named are 7, 4 and 1.
        if ((high - decade) % step == 0)
            text(DecadeText(decade), frame.left - 12.0F, y - LabelSize * 0.6F, Colors::Money, true, 1.0F);
    }
    for (const int value : {0, 50, 100}) {
        const float y = frame.StatY(static_cast<float>(value));
        text(std::to_string(value), frame.right + 12.0F, y - LabelSize * 0.6F, Colors::TextMuted, false);
    }

    // The ages along the bottom, under the band of sections.
    const float bandTop = frame.bottom + 8.0F;
    const int firstAge = frame.firstMonth / 12, lastAge = frame.lastMonth / 12;
    const int span = lastAge - firstAge;
    const int every = span > 40 ? 10 : span > 16 ? 5 : span > 6 ? 2 : 1;
    // Starts at the first multiple inside the axis: from age 18 in steps of 5, (18 + 4) / 5 * 5
    // gives 20.
    for (int age = (firstAge + every - 1) / every * every; age <= lastAge; age += every) {
        const float ax = frame.X(age * 12);
        box(ax - 1.0F, frame.top, 2.0F, frame.bottom - frame.top, Faded(Colors::Outline, 0.6F));
        text(std::to_string(age), ax, bandTop + BandHeight + 4.0F, Colors::TextMuted, false, 0.5F);
    }
    const std::string ageWord = LocalizationController::GetText("chart_age");
    const float room = frame.left - Pad / 2 - 18.0F;
    // The word must end before the plot's left edge, so a long translation is set in smaller type.
    const float ageSize = LabelSize * std::min(1.0F, room / width(ageWord, LabelSize, false));
    text(ageWord, Pad / 2, bandTop + BandHeight + 4.0F + (LabelSize - ageSize) * 0.5F, Colors::TextMuted, false, 0.0F, ageSize);

    const auto& samples = history_.Samples();
    // The whole band is first laid in the lowest section's colour, which stays visible wherever no
    // run of samples covers it.
    box(frame.left, bandTop, frame.right - frame.left, BandHeight, SectionColors[0]);
    for (size_t i = 0; i < samples.size();) {
        // Reads the sample before k, so k must be at least 1; both uses start from i + 1.
        const auto joined = [&](size_t k) { return k < samples.size() && samples[k].month - samples[k - 1].month <= 12; };
        size_t end = i + 1;
        while (joined(end) && samples[end].section == samples[i].section) ++end;
        const float from = frame.X(samples[i].month);
        // A run reaches to the next sample when that follows within a year, so neighbouring
        // sections touch: samples at 240, 252 and 264 in sections 2, 2 and 3 fill 240 to 264.
        // Before a longer gap it stops at its own last sample.
        const float to = frame.X(joined(end) ? samples[end].month : samples[end - 1].month);
        // Held to the nine colours of the table, whatever section the history carries.
        const size_t section = static_cast<size_t>(std::clamp(samples[i].section, 0, 8));
        if (to > from) box(from, bandTop, to - from, BandHeight, SectionColors[section]);
        i = end;
    }
    // A stem from each icon down to its month.
    for (const Marker& marker : markers_) {
        if (!marker.object->ActiveSelf()) continue;
        // Starts 10 units above the lower edge of the icon's box, the same inset as its disc, so
        // the stem meets the disc, and runs to the bottom of the plot.
        box(frame.X(marker.month) - 1.0F, MarkersTop + MarkerSize - 10.0F, 2.0F, frame.bottom - MarkersTop - MarkerSize + 10.0F,
            Faded(Colors::TextMuted, 0.3F));
    }

    const auto line = [&](std::vector<Vec2>& into, float width, auto y) {
        points_.clear();
        // Starting from the first sample's own month keeps the first point from being taken for a
        // gap.
        int last = samples.empty() ? 0 : samples.front().month;
        for (const LifeSample& sample : samples) {
            // Years the story did not see (a clock moved on by hand) are left blank, not bridged.
            if (sample.month - last > 12) points_.push_back({std::nanf(""), 0.0F});
            last = sample.month;
            points_.push_back({frame.X(sample.month), y(sample)});
        }
        // A single month is drawn as a short dash.
        if (points_.size() == 1) points_.push_back({points_.front().x + 6.0F, points_.front().y});
        AddLine(into, width);
    };
    line(health_, 4.0F, [&](const LifeSample& s) { return frame.StatY(s.health); });
    line(mood_, 4.0F, [&](const LifeSample& s) { return frame.StatY(s.mood); });
    line(money_, 7.0F, [&](const LifeSample& s) { return frame.MoneyY(static_cast<double>(s.money)); });
    points_.clear();
    for (const TypicalLives::AtAge& at : typical_) {
        const int month = at.age * 12;
        // Ages outside the axis are dropped, because X would hold them at the edge and pile them
        // up there.
        if (month >= frame.firstMonth && month <= frame.lastMonth) {
            points_.push_back({frame.X(month), frame.MoneyY(static_cast<double>(at.money))});
        }
    }
    AddLine(typicalLine_, 14.0F);
}

void LifeChart::Draw(Renderer& renderer, const Rect& rect, Vec2, float alpha) {
    // Moving or resizing the chart rebuilds it, but a change of alpha does not, since alpha is
    // applied only while painting.
    if (rect.x != builtFor_.x || rect.y != builtFor_.y || rect.w != builtFor_.w || rect.h != builtFor_.h) Rebuild(renderer, rect);
    renderer.FillRoundedRect(rect, Radius::Medium * unit_, Faded(Colors::SurfaceAlt, alpha));
    for (const Box& box : boxes_) renderer.FillRect(box.rect, Faded(box.color, alpha));
    // The order decides what covers what: the wide typical line lies under the life's own lines,
    // money lies over health and mood, and the texts come last.
    if (!typicalLine_.empty()) renderer.FillTriangles(typicalLine_, Faded(OnGround(Colors::Money, TypicalShare), alpha));
    if (!health_.empty()) renderer.FillTriangles(health_, Faded(Colors::Health, alpha));
    if (!mood_.empty()) renderer.FillTriangles(mood_, Faded(Colors::Mood, alpha));
    if (!money_.empty()) renderer.FillTriangles(money_, Faded(Colors::Money, alpha));
    for (const Text& text : texts_) renderer.DrawText(text.text, text.at, text.size, text.bold, Faded(text.color, alpha));
}

}  // namespace ll
