#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "../GameSceneBench.h"
#include "engine/render/SceneDrawer.h"
#include "engine/ui/TextMeasure.h"
#include "platform/sdl/SdlOffscreen.h"
#include "shell/Theme.h"

// DrawBench's game frames drawn in the browser, by the same software renderer into a canvas in
// memory, timed with the page's clock: one line per screen, for tests/web/frames.js to set beside
// the native figures. As the native benchmark does, each screen is drawn a while before it is timed
// (the browser first runs the game's code unoptimised and swaps in the optimised code as it is
// ready, and the renderer keeps what a second frame premixes), and the median of several runs is
// taken, so that another program on the machine for a moment does not count.
int main() {
    using namespace ll;
    constexpr int kWarmFrames = 60;
    constexpr int kFrames = 20;
    constexpr int kRuns = 9;
    SdlFonts fonts;
    SdlOffscreen offscreen(1080, 1920, fonts);
    MeasureTextWith(offscreen.Target());
    const char* names[] = {"LifePage", "ClothesList", "DetailPanel", "GuideOverLifePage"};
    for (int view = 0; view < 4; ++view) {
        StartGameViewForBench(static_cast<GameView>(view));
        for (int i = 0; i < kWarmFrames; ++i) DrawScene(offscreen.Target(), Theme::Colors::Background);
        std::array<double, kRuns> runs{};
        for (double& run : runs) {
            const double start = emscripten_get_now();
            for (int i = 0; i < kFrames; ++i) DrawScene(offscreen.Target(), Theme::Colors::Background);
            run = (emscripten_get_now() - start) / kFrames;
        }
        std::nth_element(runs.begin(), runs.begin() + kRuns / 2, runs.end());
        std::printf("frame %s %.3f\n", names[view], runs[kRuns / 2]);
    }
    TextMeasurer::Install(nullptr);
    Engine::Reset();
    std::printf("frames done\n");
    return 0;
}
