#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/input/Key.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlRenderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Rect;

namespace ll {

class CanvasFit;

// What happened in the window since the last poll, in canvas units.
struct WindowEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        Back,
        Text,
        KeyPress,
        Close,
        Hidden,
        Shown,
        FocusGained,
        FocusLost
    };
    Type type;
    Vec2 point;
    float wheel = 0.0F;  // notches, positive away from the player
    std::string text;
    Key key = Key::Enter;
};

// A resizable desktop window showing the portrait canvas scaled to fit and letterboxed.
// Frames are drawn into the canvas in memory, the way the headless game draws them, only
// where they changed, and only those parts are scaled into the window's own pixels and sent
// to the display: no graphics driver is started, which without a graphics card (a virtual
// display, a remote desktop) would cost more than the game itself, in time and in memory.
// A frame that would show what the window already shows is neither drawn nor shown again.
// Escape counts as the back key; the mouse is the finger.
class SdlWindow {
public:
    // Raises std::runtime_error with the reason when no window can be opened.
    SdlWindow(const std::string& title, Vec2 canvas, int width, int height, SdlFonts& fonts);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    Renderer& Target() { return *renderer_; }
    // Shows the frame last drawn into Target, when it was drawn; false when nothing new was shown.
    bool Present();
    // What happened since the last call (kept until the next).
    const std::vector<WindowEvent>& PollEvents();
    // Sleeps until something happens in the window or the seconds have passed (to the
    // next millisecond); true when something happened.
    bool WaitForEvents(double seconds);
    // The canvas point under a point of the window (in its own units, not pixels).
    Vec2 ToCanvas(int x, int y) const;

private:
    // Frees what SDL made for the window; safe to call twice.
    void Release();
    // Scales the parts of the canvas into the window's pixels and sends them to the display.
    void Show(const std::vector<SDL_Rect>& canvasParts);

    SDL_Window* window_ = nullptr;
    SDL_Surface* canvas_ = nullptr;
    SDL_Renderer* canvasRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<CanvasFit> fit_;  // for the window's size when last shown
    // The window's pixels must all be shown again (it was resized, uncovered or restored).
    bool refit_ = true;
    std::vector<SDL_Rect> parts_;
    std::vector<SDL_Rect> sent_;
    std::vector<WindowEvent> events_;
};

}  // namespace ll
