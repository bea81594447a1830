#include <emscripten.h>

#include <algorithm>
#include <exception>

#include "app/WindowEvents.h"
#include "app/WindowLoop.h"
#include "app/web/PageKeyboard.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/render/SceneDrawer.h"
#include "engine/ui/TextMeasure.h"
#include "platform/audio/AudioDevice.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/web/BrowserBack.h"
#include "platform/web/BrowserStore.h"
#include "shell/Theme.h"

// The page's game: the browser calls a frame each time the display shows one, and the
// engine steps and draws then, as the desktop's loop does at its own pace.
namespace ll {
namespace {

// A long stall (a tab in the background, a debugger) must not become one huge game step.
constexpr float kLongestStep = 0.1F;

struct Page {
    SdlFonts fonts;
    SdlWindow window{"Life Ladder", {Canvas::ReferenceWidth, Canvas::ReferenceHeight}, 540, 960, fonts};
    double last = emscripten_get_now();
    bool hidden = false;
    bool drawn = false;
    float speed = 1.0F;
    PageKeyboard keyboard{window};
};

// The page's one game lives as long as the page: the browser's loop never returns to main.
Page* page = nullptr;

void Stop(const char* why) {
    emscripten_cancel_main_loop();
    BrowserStore::ShowFailure(why);
}

void Frame() {
    try {
        Engine& engine = Engine::Get();
        page->keyboard.TakeTyping();
        for (const WindowEvent& event : page->window.PollEvents()) DeliverWindowEvent(event, page->hidden);
        const double now = emscripten_get_now();
        const auto elapsed = static_cast<float>((now - page->last) / 1000.0);
        page->last = now;
        if (page->hidden) return;
        engine.Step(std::clamp(elapsed, 0.0F, kLongestStep) * page->speed);
        page->keyboard.Follow();
        // A frame with nothing new on screen is not drawn (see SdlWindow).
        DrawScene(page->window.Target(), Theme::Colors::Background);
        page->window.Present();
        BrowserStore::AfterFrame();
        if (!page->drawn) {
            page->drawn = true;
            EM_ASM(if (Module.firstFrameDrawn) Module.firstFrameDrawn(););
        }
        if (engine.QuitRequested()) Stop("");
    } catch (const std::exception& error) {
        Stop(error.what());
    }
}

}  // namespace

// The browser test holds the game's time still while it looks (a screenshot, a check), so that a
// journey written in frames plays as it does headless; 1 is real time again.
extern "C" EMSCRIPTEN_KEEPALIVE void ll_set_speed(float speed) {
    if (page != nullptr) page->speed = speed;
}

// The page's tap handler, for a tap that ended at a point of the canvas element (in page units).
extern "C" EMSCRIPTEN_KEEPALIVE void ll_keyboard_tap(int x, int y) {
    if (page != nullptr) page->keyboard.TapEnded(x, y);
}

int RunWindow(float speed) {
    page = new Page;
    page->speed = speed;
    MeasureTextWith(page->window.Target());
    // Browsers keep sound off until the first tap; the page starts it then (BrowserSound.js).
    if (auto audio = SdlAudio::Open()) AudioDevice::Install(std::move(audio));
    ListenForBrowserBack();
    emscripten_set_main_loop(Frame, 0, 1);
    return 0;
}

}  // namespace ll
