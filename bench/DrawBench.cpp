#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "AllocationCount.h"
#include "GameSceneBench.h"
#include "app/GameRegistration.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/render/SceneDrawer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/Toggle.h"
#include "foundation/SaveManager.h"
#include "platform/DeviceClock.h"
#include "platform/MemoryPreferences.h"
#include "platform/render/NullRenderer.h"
#include "platform/sdl/SdlOffscreen.h"
#include "shell/Theme.h"

namespace ll {
namespace {

namespace C = Theme::Colors;

// The child belongs to the parent's tree; the reference is for adding components or changing the
// pivot, which callers do when the offset should count from an edge or corner.
Object& Node(Object& parent, const std::string& name, Vec2 anchor, Vec2 offset, Vec2 size) {
    Object& node = parent.AddChild(name);
    node.rect.Pin(anchor, offset, size);
    return node;
}

// Returns the image, through which a caller can get back to the object with GetObject().
Image& Card(Object& node, Color color, float radius, bool shadow) {
    auto& image = node.AddComponent<Image>("", color);
    image.cornerRadius = radius;
    image.shadow = shadow;
    return image;
}

Label& Text(Object& node, const std::string& text, float size, Color color, Align align, bool bold = false) {
    auto& label = node.AddComponent<Label>(text);
    label.fontSize = size;
    label.color = color;
    label.align = align;
    label.bold = bold;
    return label;
}

// A screen as busy as the game's: a status bar with bars and icons, a scrolling list of
// twelve cards with pictures, texts, prices and a switch, and a tab bar.
void BuildBusyScreen() {
    Engine::Reset();
    Engine::Get().LoadScene("Bench");
    Engine::Get().Step(0.0F);
    Object& root = Engine::Get().ActiveScene()->Root().AddChild("Canvas");
    root.rect.Stretch();
    root.AddComponent<Canvas>();
    Card(root.AddChild("Background"), C::Background, 0, false).GetObject().rect.Stretch();

    Object& status = Node(root, "Status", {0.5F, 0}, {0, 0}, {1080, 300});
    status.rect.pivot = {0.5F, 0};
    Card(status, C::Surface, Theme::Radius::Large, true);
    Text(Node(status, "Name", {0, 0}, {48, 40}, {600, 70}), "Alexandra Ivanova", Theme::Type::Heading, C::Text, Align::Left, true)
        .GetObject()
        .rect.pivot = {0, 0};
    Text(Node(status, "Money", {1, 0}, {-48, 40}, {400, 70}), "<color=#3DAE6B>$</color> 1 250 000", Theme::Type::Heading, C::Text,
         Align::Right, true)
        .GetObject()
        .rect.pivot = {1, 0};
    const char* stats[] = {"emoji:❤️", "emoji:😊"};
    const Color colors[] = {C::Health, C::Mood};
    for (int i = 0; i < 2; ++i) {
        Object& row = Node(status, "Stat" + std::to_string(i), {0, 0}, {48, 140.0F + i * 70.0F}, {984, 56});
        row.rect.pivot = {0, 0};
        Node(row, "Icon", {0, 0.5F}, {28, 0}, {56, 56}).AddComponent<Image>(stats[i]);
        auto& bar = Node(row, "Bar", {0, 0.5F}, {80, 0}, {700, 28}).AddComponent<Slider>();
        bar.GetObject().rect.pivot = {0, 0.5F};
        bar.fillColor = colors[i];
        bar.trackColor = C::BarTrack;
        bar.SetValue(0.35F + 0.4F * static_cast<float>(i));
        Text(Node(row, "Value", {1, 0.5F}, {0, 0}, {180, 56}), std::to_string(35 + 40 * i) + "%", Theme::Type::Caption,
             C::TextMuted, Align::Right)
            .GetObject()
            .rect.pivot = {1, 0.5F};
    }

    Object& viewport = root.AddChild("List");
    viewport.rect.Stretch(0, 330, 0, 220);
    auto& scroll = viewport.AddComponent<ScrollView>();
    Object& content = viewport.AddChild("Content");
    content.rect.anchorMin = {0, 0};
    content.rect.anchorMax = {1, 0};
    auto& column = content.AddComponent<LayoutGroup>(LayoutDirection::Vertical, Theme::Space::M);
    column.padding = Padding::Symmetric(Theme::Space::ScreenMargin, Theme::Space::M);
    column.controlChildWidth = column.childForceExpandWidth = true;
    column.fitHeight = true;
    scroll.content = &content;
    const char* pictures[] = {"emoji:🚗", "emoji:🏠", "emoji:🎓", "emoji:💼", "emoji:🐶", "emoji:🎸"};
    for (int i = 0; i < 12; ++i) {
        Object& card = content.AddChild("Card" + std::to_string(i));
        card.rect.size = {0, 200};
        Card(card, C::Surface, Theme::Radius::Medium, true);
        Node(card, "Picture", {0, 0.5F}, {32, 0}, {136, 136}).AddComponent<Image>(pictures[i % 6]);
        Text(Node(card, "Title", {0, 0}, {196, 30}, {560, 64}), "Item number " + std::to_string(i + 1), Theme::Type::Body,
             C::Text, Align::Left, true)
            .GetObject()
            .rect.pivot = {0, 0};
        Text(Node(card, "Info", {0, 0}, {196, 100}, {560, 64}), "<color=#EF4F63>+5 health</color> every month",
             Theme::Type::Caption, C::TextMuted, Align::Left)
            .GetObject()
            .rect.pivot = {0, 0};
        if (i % 3 == 0) {
            Node(card, "Switch", {1, 0.5F}, {-100, 0}, {Theme::Size::Switch, 64}).AddComponent<Toggle>(i % 2 == 0);
        } else {
            Object& buy = Node(card, "Buy", {1, 0.5F}, {-130, 0}, {200, Theme::Size::TouchTarget});
            Card(buy, i % 2 == 0 ? C::Primary : C::Secondary, Theme::Radius::Pill, false);
            Text(buy, "$" + std::to_string((i + 1) * 1500), Theme::Type::Caption, C::TextOnColor, Align::Center, true);
        }
    }

    Object& tabs = Node(root, "Tabs", {0.5F, 1}, {0, 0}, {1080, 200});
    tabs.rect.pivot = {0.5F, 1};
    Card(tabs, C::Surface, 0, true);
    auto& row = tabs.AddComponent<LayoutGroup>(LayoutDirection::Horizontal);
    row.controlChildWidth = row.controlChildHeight = row.childForceExpandWidth = row.childForceExpandHeight = true;
    const char* tabIcons[] = {"emoji:👤", "emoji:🛒", "emoji:💼", "emoji:📱", "emoji:🎰"};
    for (int i = 0; i < 5; ++i) {
        Object& tab = tabs.AddChild("Tab" + std::to_string(i));
        Node(tab, "Icon", {0.5F, 0.4F}, {0, 0}, {96, 96}).AddComponent<Image>(tabIcons[i]);
        if (i == 1) Card(Node(tab, "Badge", {0.7F, 0.15F}, {0, 0}, {40, 40}), C::Danger, Theme::Radius::Pill, false);
    }
    Engine::Get().Step(1.0F / 60.0F);
}

// Pictures and texts are made on the first frame and what lands on plain ground premixed on the
// second, as in play; a part premixed onto one colour leaves one colour under the next drawing,
// premixed on the third. From then on a frame of a screen that stays allocates nothing.
void WarmUp(Renderer& renderer) {
    for (int i = 0; i < 3; ++i) DrawScene(renderer, C::Background);
}

// The order of the members matters: the target is built with the fonts, so they must be
// constructed before it and destroyed after it.
struct Offscreen {
    SdlFonts fonts;
    SdlOffscreen target{1080, 1920, fonts};
};

// One full frame of the busy screen drawn by the software renderer offscreen.
void BM_DrawBusyScreen(benchmark::State& state) {
    Offscreen offscreen;
    MeasureTextWith(offscreen.target.Target());
    BuildBusyScreen();
    WarmUp(offscreen.target.Target());
    {
        const bench::AllocationCount count(state, "allocs_per_frame");
        for (auto _ : state) DrawScene(offscreen.target.Target(), C::Background);
    }
    offscreen.target.SavePng(std::filesystem::temp_directory_path() / "ll-busy-screen.png");
    TextMeasurer::Install(nullptr);
    Engine::Reset();
}
BENCHMARK(BM_DrawBusyScreen)->Unit(benchmark::kMillisecond);

// One full frame of the real game screen of a new life, drawn offscreen by the software renderer:
// the life page, the clothes list slid in over it, or the detail panel of a cloth over that (the
// guide switched off, as a player who has been through it sees them), or the guide's first step
// over the life page.
void BM_DrawGameFrame(benchmark::State& state) {
    const auto view = static_cast<GameView>(state.range(0));
    Offscreen offscreen;
    MeasureTextWith(offscreen.target.Target());
    StartGameViewForBench(view);
    WarmUp(offscreen.target.Target());
    {
        const bench::AllocationCount count(state, "allocs_per_frame");
        for (auto _ : state) DrawScene(offscreen.target.Target(), C::Background);
    }
    const char* names[] = {"ll-game-frame.png", "ll-game-frame-clothes.png", "ll-game-frame-detail.png",
                           "ll-game-frame-guide.png"};
    offscreen.target.SavePng(std::filesystem::temp_directory_path() / names[state.range(0)]);
    TextMeasurer::Install(nullptr);
    Engine::Reset();
}
BENCHMARK(BM_DrawGameFrame)
    ->ArgName("view")
    ->Arg(static_cast<int>(GameView::LifePage))
    ->Arg(static_cast<int>(GameView::ClothesList))
    ->Arg(static_cast<int>(GameView::DetailPanel))
    ->Arg(static_cast<int>(GameView::GuideOverLifePage))
    ->Unit(benchmark::kMillisecond);

// The life page drawn as the window draws it, only where the drawings differ from the last frame's,
// while nothing changes but the day of the date, as in play between two taps: to set against the
// whole frame of the same page above.
void BM_DrawGameFrameOnlyTheDateChanged(benchmark::State& state) {
    Offscreen offscreen;
    auto& renderer = static_cast<SdlRenderer&>(offscreen.target.Target());
    renderer.DrawOnlyChanges(true);
    MeasureTextWith(renderer);
    StartGameSceneForBench();
    for (int i = 1; i < 90; ++i) Engine::Get().Step(1.0F / 60.0F);  // past the scene's reveal
    Label& day = *Engine::Get().Find("**/Date/Day")->GetComponent<Label>();
    const std::string days[] = {"3", "4"};
    for (const std::string& text : days) {  // both days' texts made once, as in play
        day.SetText(text);
        DrawScene(renderer, C::Background);
    }
    size_t shown = 0;
    double pixels = 0;
    {
        const bench::AllocationCount count(state, "allocs_per_frame");
        for (auto _ : state) {
            day.SetText(days[shown++ % 2]);
            DrawScene(renderer, C::Background);
            for (const Rect& region : *renderer.LastChanges()) pixels += static_cast<double>(region.w * region.h);
        }
    }
    state.counters["drawn_share"] = pixels / static_cast<double>(shown) / (1080.0 * 1920.0);
    TextMeasurer::Install(nullptr);
    Engine::Reset();
}
BENCHMARK(BM_DrawGameFrameOnlyTheDateChanged)->Unit(benchmark::kMillisecond);

// The floor a frame is measured against: one opaque canvas-sized texture copied onto the
// canvas by the same software renderer, and presented.
void BM_OpaqueCanvasCopy(benchmark::State& state) {
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    // Filled with full alpha, so the copy has no transparent pixels.
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 0xF6, 0xEF, 0xE6, 0xFF));
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
    // A surface with an alpha channel blends by default and its texture takes that over; without
    // this line the copy would pay for blending and no longer be a floor.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    for (auto _ : state) {
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        // SDL may only queue the copy above, so presenting keeps the real work inside the timed
        // loop.
        SDL_RenderPresent(renderer);
    }
    // The texture goes before its renderer, and the canvas last, as the renderer draws into it.
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(picture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(canvas);
}
BENCHMARK(BM_OpaqueCanvasCopy)->Unit(benchmark::kMillisecond);

// From nothing to the first drawn menu frame: fonts opened, the menu scene built from
// its data, laid out with the real fonts and drawn (pictures and texts made on the way).
void BM_StartToFirstMenuFrame(benchmark::State& state) {
    // Preferences in memory and a clock set by hand make runs repeatable and independent of the
    // machine's saved data. This and the registration happen once, outside the timed loop.
    Prefs::Install(std::make_unique<MemoryPreferences>());
    Clock::Install(std::make_unique<ManualClock>(DateTime::Make(2026, 3, 10)));
    RegisterGame();
    for (auto _ : state) {
        // Made anew in each iteration because opening the fonts is part of the start being
        // measured. Its teardown at the end of the iteration is timed as well.
        Offscreen offscreen;
        MeasureTextWith(offscreen.target.Target());
        Engine::Reset();
        Engine::Get().LoadScene("Menu");
        Engine::Get().Step(1.0F / 60.0F);
        DrawScene(offscreen.target.Target(), C::Background);
        TextMeasurer::Install(nullptr);
        Engine::Reset();
    }
    // The peak belongs to the whole process, so benchmarks that ran earlier in it count too; run
    // this one alone for a figure of its own. Linux gives kilobytes: 204800 becomes 200.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_StartToFirstMenuFrame)->Unit(benchmark::kMillisecond);

// The walk of the same screen without pixels: layout of texts, placement, draw calls.
void BM_WalkBusyScreen(benchmark::State& state) {
    // Takes the place of the offscreen target, so the time can be set beside BM_DrawBusyScreen,
    // which draws the same tree. No text measurer is installed here.
    NullRenderer renderer;
    BuildBusyScreen();
    for (auto _ : state) DrawScene(renderer, C::Background);
    Engine::Reset();
}
BENCHMARK(BM_WalkBusyScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ll
