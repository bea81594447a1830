/*
 * Opens the desktop window, shows in it the frames drawn into a canvas kept in memory, and turns
 * SDL's events into the game's own. A frame is drawn through Target, then Present decides which
 * parts of the canvas to show and Show scales them into the window's pixels. The canvas keeps its
 * size and its picture whatever happens to the window, so a resize or an uncovering needs only
 * scaling again, not drawing. PollEvents and Present are tied together by refit_: the first sets
 * it when the window's pixels are stale, the second then shows everything, and Show clears it.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/sdl/CanvasFit.h"

#include <cmath>
#include <optional>
#include <stdexcept>

namespace ll {
namespace {

// Only keys with a meaning of their own are mapped; for the others PollEvents reports no key
// press, and typed characters arrive as text events instead. Shift decides only for Tab: with it
// BackTab, without it Tab.
std::optional<Key> KeyOf(const SDL_Keysym& keysym) {
    switch (keysym.sym) {
        case SDLK_TAB: return (keysym.mod & KMOD_SHIFT) != 0 ? Key::BackTab : Key::Tab;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_SPACE: return Key::Space;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        default: return std::nullopt;
    }
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title, Vec2 canvas, int width, int height, SdlFonts& fonts) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("No window can be opened: ") + SDL_GetError());
    }
#if defined(__GLIBC__)
    // Pictures, texts and canvases are large blocks made and freed as screens change: given back
    // to the system when freed, rather than kept in a heap that only grows after the first.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    // The window's pixels go to the display as they are: SDL would otherwise show them through a
    // graphics driver, which only adds its own copy and, without a card, its own rasteriser.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) throw std::runtime_error(std::string("No window can be opened: ") + SDL_GetError());
    const int w = static_cast<int>(canvas.x);
    const int h = static_cast<int>(canvas.y);
    canvas_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // A canvas that could not be made leaves the renderer null too, so the one test below covers
    // both failures.
    canvasRenderer_ = canvas_ != nullptr ? SDL_CreateSoftwareRenderer(canvas_) : nullptr;
    if (canvasRenderer_ == nullptr || SDL_GetWindowSurface(window_) == nullptr) {
        // The reason is copied first because the SDL calls in Release may replace it. A
        // constructor that throws never has its destructor run, so the window and canvas are freed
        // here.
        const std::string reason = SDL_GetError();
        Release();
        throw std::runtime_error("No window can be opened: " + reason);
    }
    renderer_ = std::make_unique<SdlRenderer>(canvasRenderer_, fonts, *canvas_);
    // Without this LastChanges is always nullptr, and Present would scale and send the whole
    // canvas for each frame.
    renderer_->DrawOnlyChanges(true);
    SDL_StartTextInput();
}

SdlWindow::~SdlWindow() {
    SDL_StopTextInput();
    // The renderer refers to the canvas and its SDL renderer, so it must go before Release frees
    // them; left to the member's own destruction it would go after.
    renderer_.reset();
    Release();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::Release() {
    // The SDL renderer draws into the canvas, so it goes first. The window's own surface belongs
    // to SDL and goes with the window.
    if (canvasRenderer_ != nullptr) SDL_DestroyRenderer(canvasRenderer_);
    if (canvas_ != nullptr) SDL_FreeSurface(canvas_);
    SDL_DestroyWindow(window_);
    canvasRenderer_ = nullptr;
    canvas_ = nullptr;
    window_ = nullptr;
}

bool SdlWindow::Present() {
    // After an uncovering or a resize the canvas is shown even when the last frame drew nothing
    // new.
    if (!refit_ && !renderer_->FrameShown()) return false;
    parts_.clear();
    const std::vector<Rect>* changes = refit_ ? nullptr : renderer_->LastChanges();
    if (changes != nullptr) {
        // Setting changes to nullptr inside the loop does not disturb it, as the range is already
        // bound; the parts gathered are then replaced by the whole canvas.
        for (const Rect& c : *changes) {
            parts_.push_back({static_cast<int>(c.x), static_cast<int>(c.y), static_cast<int>(c.w), static_cast<int>(c.h)});
            // The bars take the colour of the canvas's corner: when it changes, so do they.
            if (c.x <= 0.0F && c.y <= 0.0F) changes = nullptr;
        }
    }
    if (changes == nullptr) {
        parts_.assign(1, SDL_Rect{0, 0, canvas_->w, canvas_->h});
        refit_ = true;
    }
    Show(parts_);
    return true;
}

void SdlWindow::Show(const std::vector<SDL_Rect>& canvasParts) {
    // Asked for anew each time, since SDL replaces this surface when the window changes size.
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (screen == nullptr) return;
    // True when red, green and blue lie where the canvas has them, so pixels can be scaled
    // straight in.
    const bool direct = screen->format->BytesPerPixel == 4 && screen->format->Rmask == 0xFF0000U &&
                        screen->format->Gmask == 0xFF00U && screen->format->Bmask == 0xFFU;
    if (refit_ || fit_ == nullptr) {
        fit_ = std::make_unique<CanvasFit>(canvas_->w, canvas_->h, screen->w, screen->h);
        // The fill covers the picture's area as well as the bars, so a refit must come with the
        // whole canvas as its part, as Present sees to. A corner of 0xFF204060 gives red 0x20,
        // green 0x40 and blue 0x60, each cast keeping the low byte.
        const Uint32 corner = *static_cast<const Uint32*>(canvas_->pixels);
        SDL_FillRect(screen, nullptr,
                     SDL_MapRGB(screen->format, static_cast<Uint8>(corner >> 16), static_cast<Uint8>(corner >> 8),
                                static_cast<Uint8>(corner)));
    }
    sent_.clear();
    for (const SDL_Rect& part : canvasParts) {
        const SDL_Rect onScreen = fit_->OnScreen(part);
        if (onScreen.w <= 0 || onScreen.h <= 0) continue;
        if (direct) {
            fit_->Scale(canvas_, screen, onScreen);
        } else {
            // A display of another pixel layout gets the scaled part converted, through a surface of its own.
            SDL_Surface* staging = SDL_CreateRGBSurfaceWithFormat(0, screen->w, screen->h, 32, SDL_PIXELFORMAT_ARGB8888);
            if (staging == nullptr) return;
            fit_->Scale(canvas_, staging, onScreen);
            // SDL writes the clipped rectangle back into its target argument, so it gets a copy
            // and onScreen stays as it was for sent_.
            SDL_Rect to = onScreen;
            SDL_BlitSurface(staging, &onScreen, screen, &to);
            SDL_FreeSurface(staging);
        }
        sent_.push_back(onScreen);
    }
    // The bars lie outside the canvas's parts, so after they are repainted the whole window is
    // sent.
    if (refit_)
        SDL_UpdateWindowSurface(window_);
    else if (!sent_.empty())
        SDL_UpdateWindowSurfaceRects(window_, sent_.data(), static_cast<int>(sent_.size()));
    refit_ = false;
}

Vec2 SdlWindow::ToCanvas(int x, int y) const {
    // The window's units are its pixels but on a high-density display.
    int units = 0;
    int unitsHigh = 0;
    SDL_GetWindowSize(window_, &units, &unitsHigh);
    const SDL_Surface* screen = SDL_GetWindowSurface(window_);
    // With 400 units across 800 pixels the density is 2, so x = 100 becomes pixel 200. The same
    // factor serves both axes.
    const float density = screen != nullptr && units > 0 ? static_cast<float>(screen->w) / static_cast<float>(units) : 1.0F;
    const float px = static_cast<float>(x) * density;
    const float py = static_cast<float>(y) * density;
    // The fit last shown is used, so a point matches the picture the player sees; before the first
    // showing one is made for this call.
    if (fit_ != nullptr) return fit_->ToCanvas(px, py);
    return CanvasFit(canvas_->w, canvas_->h, screen != nullptr ? screen->w : units, screen != nullptr ? screen->h : unitsHigh)
        .ToCanvas(px, py);
}

bool SdlWindow::WaitForEvents(double seconds) {
    // Rounded up so that a wait of 0.0004 seconds lasts 1 ms rather than returning at once and
    // keeping the caller spinning.
    const int ms = static_cast<int>(std::ceil(seconds * 1000.0));
    // With no event to fill in, SDL leaves the one that came in its queue for PollEvents.
    return ms > 0 && SDL_WaitEventTimeout(nullptr, ms) == 1;
}

const std::vector<WindowEvent>& SdlWindow::PollEvents() {
    using Type = WindowEvent::Type;
    std::vector<WindowEvent>& events = events_;
    events.clear();
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
            case SDL_QUIT: events.push_back({Type::Close, {}}); break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    events.push_back({Type::PointerDown, ToCanvas(e.button.x, e.button.y)});
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    events.push_back({Type::PointerUp, ToCanvas(e.button.x, e.button.y)});
                }
                break;
            case SDL_MOUSEMOTION: events.push_back({Type::PointerMove, ToCanvas(e.motion.x, e.motion.y)}); break;
            case SDL_MOUSEWHEEL: {
                int x = 0;
                int y = 0;
                SDL_GetMouseState(&x, &y);
                // A flipped wheel reports the opposite sign: -1.5 becomes 1.5. Fractions of a
                // notch are kept.
                const float notches = e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0F : 1.0F);
                events.push_back({Type::Wheel, ToCanvas(x, y), notches});
                break;
            }
            case SDL_TEXTINPUT: events.push_back({Type::Text, {}, 0.0F, e.text.text}); break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                    // A held key goes back only once, whereas the keys below repeat while held.
                    if (e.key.repeat == 0) events.push_back({Type::Back, {}});
                } else if (const auto key = KeyOf(e.key.keysym)) {
                    events.push_back({Type::KeyPress, {}, 0.0F, {}, *key});
                }
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_HIDDEN:
                    case SDL_WINDOWEVENT_MINIMIZED: events.push_back({Type::Hidden, {}}); break;
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_RESTORED: events.push_back({Type::Shown, {}}); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: events.push_back({Type::FocusGained, {}}); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: events.push_back({Type::FocusLost, {}}); break;
                    default: break;
                }
                // A second switch, because shown and restored both tell the caller and mark the
                // pixels stale. Nothing is drawn here; the next Present does it.
                switch (e.window.event) {
                    // What the window showed may be gone; the canvas is not: it is shown again in full.
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED: refit_ = true; break;
                    default: break;
                }
                break;
            default: break;
        }
    }
    return events;
}

}  // namespace ll
