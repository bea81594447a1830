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

namespace ll {

// What happened in the window since the last poll, in canvas units.
struct WindowEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, Wheel, Back, Text, KeyPress, Close, Hidden, Shown, FocusGained, FocusLost };
    Type type;
    Vec2 point;
    float wheel = 0.0F;  // notches, positive away from the player
    std::string text;
    Key key = Key::Enter;
};

// A resizable desktop window showing the portrait canvas scaled to fit and letterboxed,
// drawn with vsync. Escape counts as the back key; the mouse is the finger.
class SdlWindow {
public:
    // Raises std::runtime_error with the reason when no window can be opened.
    SdlWindow(const std::string& title, Vec2 canvas, int width, int height, SdlFonts& fonts);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    Renderer& Target() { return *renderer_; }
    std::vector<WindowEvent> PollEvents();
    // Whether presenting waits for the display (otherwise the caller paces the frames).
    bool VSync() const { return vsync_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    bool vsync_ = false;
};

}  // namespace ll
