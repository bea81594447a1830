#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <cmath>
#include <optional>
#include <stdexcept>

namespace ll {
namespace {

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
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) throw std::runtime_error(std::string("No window can be opened: ") + SDL_GetError());
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (sdl_ == nullptr) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (sdl_ == nullptr) {
        SDL_DestroyWindow(window_);
        throw std::runtime_error(std::string("No window can be opened: ") + SDL_GetError());
    }
    // Letterboxed fit: pointer events arrive in canvas units too.
    const int w = static_cast<int>(canvas.x);
    const int h = static_cast<int>(canvas.y);
    SDL_RenderSetLogicalSize(sdl_, w, h);
    canvas_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    canvasRenderer_ = canvas_ != nullptr ? SDL_CreateSoftwareRenderer(canvas_) : nullptr;
    shown_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (canvasRenderer_ == nullptr || shown_ == nullptr) {
        const std::string reason = SDL_GetError();
        Release();
        throw std::runtime_error("No window can be opened: " + reason);
    }
    renderer_ = std::make_unique<SdlRenderer>(canvasRenderer_, fonts, canvas_);
    renderer_->DrawOnlyChanges(true);
    SDL_StartTextInput();
}

SdlWindow::~SdlWindow() {
    SDL_StopTextInput();
    renderer_.reset();
    Release();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::Release() {
    if (shown_ != nullptr) SDL_DestroyTexture(shown_);
    if (canvasRenderer_ != nullptr) SDL_DestroyRenderer(canvasRenderer_);
    if (canvas_ != nullptr) SDL_FreeSurface(canvas_);
    SDL_DestroyRenderer(sdl_);
    SDL_DestroyWindow(window_);
    shown_ = nullptr;
    canvasRenderer_ = nullptr;
    canvas_ = nullptr;
    sdl_ = nullptr;
    window_ = nullptr;
}

void SdlWindow::Present() {
    if (!renderer_->FrameShown()) return;
    // Only what may have changed goes to the window's renderer (a pulsing highlight, a clock).
    const SDL_Rect whole{0, 0, canvas_->w, canvas_->h};
    const auto upload = [this](const SDL_Rect& r) {
        SDL_UpdateTexture(shown_, &r, static_cast<const Uint8*>(canvas_->pixels) + r.y * canvas_->pitch + r.x * 4, canvas_->pitch);
    };
    if (const std::vector<Rect>* changes = renderer_->LastChanges()) {
        for (const Rect& change : *changes) {
            upload({static_cast<int>(change.x), static_cast<int>(change.y), static_cast<int>(change.w), static_cast<int>(change.h)});
        }
    } else {
        upload(whole);
    }
    // The bars beside a canvas of another shape than the window take the screen's background.
    const Uint32 corner = *static_cast<const Uint32*>(canvas_->pixels);
    SDL_SetRenderDrawColor(sdl_, static_cast<Uint8>(corner >> 16), static_cast<Uint8>(corner >> 8), static_cast<Uint8>(corner), 255);
    SDL_RenderClear(sdl_);
    SDL_RenderCopy(sdl_, shown_, nullptr, nullptr);
    SDL_RenderPresent(sdl_);
}

bool SdlWindow::WaitForEvents(double seconds) {
    const int ms = static_cast<int>(std::ceil(seconds * 1000.0));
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
                    events.push_back({Type::PointerDown, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}});
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    events.push_back({Type::PointerUp, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}});
                }
                break;
            case SDL_MOUSEMOTION:
                events.push_back({Type::PointerMove, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}});
                break;
            case SDL_MOUSEWHEEL: {
                int x = 0;
                int y = 0;
                SDL_GetMouseState(&x, &y);
                float lx = 0.0F;
                float ly = 0.0F;
                SDL_RenderWindowToLogical(sdl_, x, y, &lx, &ly);
                const float notches = e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0F : 1.0F);
                events.push_back({Type::Wheel, {lx, ly}, notches});
                break;
            }
            case SDL_TEXTINPUT: events.push_back({Type::Text, {}, 0.0F, e.text.text}); break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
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
                switch (e.window.event) {
                    // What the window showed may be gone: the next frame draws in full.
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED: renderer_->Invalidate(); break;
                    default: break;
                }
                break;
            default: break;
        }
    }
    return events;
}

}  // namespace ll
