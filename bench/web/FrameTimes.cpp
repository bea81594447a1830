#include <emscripten.h>

#include <cstdio>

#include "../GameSceneBench.h"
#include "engine/render/SceneDrawer.h"
#include "engine/ui/TextMeasure.h"
#include "platform/sdl/SdlOffscreen.h"
#include "shell/Theme.h"

// DrawBench's game frames drawn in the browser, by the same software renderer into a canvas in
// memory, timed with the page's clock: one line per screen, for tests/web/frames.js to set beside
// the native figures.
int main() {
    using namespace ll;
    constexpr int kFrames = 40;
    SdlFonts fonts;
    SdlOffscreen offscreen(1080, 1920, fonts);
    MeasureTextWith(offscreen.Target());
    const char* names[] = {"LifePage", "ClothesList", "DetailPanel", "GuideOverLifePage"};
    for (int view = 0; view < 4; ++view) {
        StartGameViewForBench(static_cast<GameView>(view));
        DrawScene(offscreen.Target(), Theme::Colors::Background);  // pictures and texts made once, as in play
        const double start = emscripten_get_now();
        for (int i = 0; i < kFrames; ++i) DrawScene(offscreen.Target(), Theme::Colors::Background);
        std::printf("frame %s %.3f\n", names[view], (emscripten_get_now() - start) / kFrames);
    }
    TextMeasurer::Install(nullptr);
    Engine::Reset();
    std::printf("frames done\n");
    return 0;
}
