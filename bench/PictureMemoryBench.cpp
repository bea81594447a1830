#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/sdl/SdlOffscreen.h"

namespace ll {
namespace {

// Emoji the game's lists, tabs and bubbles show, each a picture of its own.
const std::vector<std::string> kEmoji = {
    "🚗", "🏠", "🎓", "💼", "🐶", "🎸", "👤",      "🛒",    "📱", "🎰", "❤️", "😊", "💰", "🎁",    "📆",    "🔒",    "✖️", "📺",
    "📈", "💑", "💊", "🎉", "🍔", "⚡", "▶️", "🛍️", "💸", "👕", "🐱",      "🏦", "🏡", "🩺", "🧾", "🧽", "🍎",      "⚽",
};

double HeapInUse() { return static_cast<double>(mallinfo2().uordblks); }

// What the renderer keeps of the pictures of a screen once its first frame is drawn, beside its
// canvas: the screen's background at its own size, a logo and a character scaled down, and three
// dozen emoji at the size of a list's icons. The pictures at their drawn size are the floor (about
// 10 MB here, 8 of it the background); pictures and glyphs kept as loaded come on top of it.
void BM_HeapHeldByAScreensPictures(benchmark::State& state) {
    double held = 0;
    for (auto _ : state) {
        SdlFonts fonts;
        SdlOffscreen offscreen(1080, 1920, fonts);
        Renderer& renderer = offscreen.Target();
        const double before = HeapInUse();
        {
            renderer.BeginFrame(Color::White());
            renderer.DrawPicture("art:ui/menu_background", {0, 0, 1080, 1920}, {0, 0, 1, 1}, Color::White());
            renderer.DrawPicture("art:ui/logo", {340, 100, 400, 400}, {0, 0, 1, 1}, Color::White());
            renderer.DrawPicture("art:bodies/white_male_body", {400, 600, 280, 560}, {0, 0, 1, 1}, Color::White());
            for (size_t i = 0; i < kEmoji.size(); ++i) {
                const Rect at{static_cast<float>(40 + (i % 9) * 110), static_cast<float>(1300 + (i / 9) * 110), 96, 96};
                renderer.DrawPicture("emoji:" + kEmoji[i], at, {0, 0, 1, 1}, Color::White());
            }
            renderer.EndFrame();
        }
        held = HeapInUse() - before;
    }
    state.counters["held_MB"] = held / 1048576.0;
}
BENCHMARK(BM_HeapHeldByAScreensPictures)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ll
