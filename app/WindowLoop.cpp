#include "app/WindowLoop.h"

#include <algorithm>
#include <chrono>

#include "app/WindowEvents.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/render/SceneDrawer.h"
#include "engine/ui/TextMeasure.h"
#include "platform/audio/AudioDevice.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlWindow.h"
#include "shell/Theme.h"

namespace ll {
namespace {

constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;
constexpr double kFrameSeconds = 1.0 / 60.0;
// After this many frames in a row with nothing new to show, the game looks half as often: a
// still screen costs half, and whatever moves next starts at most one frame late, then runs at
// the full rate again. Input wakes the loop at once whatever the rate.
constexpr int kStillFrames = 8;
// A long stall (a dragged window, a breakpoint) must not become one huge game step.
constexpr float kLongestStep = 0.1F;

}  // namespace

int RunWindow(float speed) {
    SdlFonts fonts;
    SdlWindow window("Life Ladder", {Canvas::ReferenceWidth, Canvas::ReferenceHeight}, kWindowWidth, kWindowHeight, fonts);
    MeasureTextWith(window.Target());
    // Without a sound device the game plays on silently.
    if (auto audio = SdlAudio::Open()) AudioDevice::Install(std::move(audio));
    Engine& engine = Engine::Get();
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameSeconds));
    Clock::time_point last = Clock::now();
    Clock::time_point next = last;
    bool hidden = false;
    bool open = true;
    int still = 0;
    while (open && !engine.QuitRequested()) {
        const Clock::time_point frameStart = Clock::now();
        for (const WindowEvent& event : window.PollEvents()) {
            open = open && DeliverWindowEvent(event, hidden);
        }
        if (!open) break;
        const float elapsed = std::chrono::duration<float>(frameStart - last).count();
        last = frameStart;
        if (hidden) {
            // A paused game runs no frames; it wakes for the window's events.
            window.WaitForEvents(0.05);
            continue;
        }
        engine.Step(std::clamp(elapsed, 0.0F, kLongestStep) * speed);
        // A frame with nothing new on screen is not drawn (see SdlWindow).
        DrawScene(window.Target(), Theme::Colors::Background);
        still = window.Present() ? 0 : still + 1;
        // Paced here: showing a frame does not wait for the display. Input wakes the loop at
        // once, for the next frame.
        const Clock::duration pace = still >= kStillFrames ? 2 * frame : frame;
        next = std::max(next + pace, Clock::now() - pace);
        for (Clock::time_point now = Clock::now(); now < next; now = Clock::now()) {
            if (window.WaitForEvents(std::chrono::duration<double>(next - now).count())) break;
        }
    }
    // Layouts measured with the window's fonts, and sounds played on its mixer; both go away with it.
    TextMeasurer::Install(nullptr);
    AudioDevice::Install(nullptr);
    return 0;
}

}  // namespace ll
