#include "platform/web/BrowserKeyboard.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstring>

namespace ll {

// Called by the page's input with text the player typed or composed: the window sees it as typed
// text, one character at a time (a window's text event holds only a few bytes).
extern "C" EMSCRIPTEN_KEEPALIVE void ll_keyboard_text(const char* utf8) {
    const size_t length = std::strlen(utf8);
    for (size_t start = 0; start < length;) {
        size_t end = start + 1;
        while (end < length && (static_cast<unsigned char>(utf8[end]) & 0xC0U) == 0x80U) ++end;
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::memcpy(event.text.text, utf8 + start, std::min(end - start, sizeof(event.text.text) - 1));
        SDL_PushEvent(&event);
        start = end;
    }
}

// Called by the page's input for a character taken back (backspace) or the edit ended (Enter).
extern "C" EMSCRIPTEN_KEEPALIVE void ll_keyboard_key(int enter) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = enter != 0 ? SDLK_RETURN : SDLK_BACKSPACE;
    event.key.keysym.scancode = enter != 0 ? SDL_SCANCODE_RETURN : SDL_SCANCODE_BACKSPACE;
    SDL_PushEvent(&event);
}

void BrowserKeyboard::Open(Rect area, Vec2 canvasSize, const std::string& text, int characterLimit) {
    EM_ASM(Module.openKeyboard($0, $1, $2, $3, $4, $5, UTF8ToString($6), $7), area.x, area.y, area.w, area.h, canvasSize.x,
           canvasSize.y, text.c_str(), characterLimit);
}

void BrowserKeyboard::Close() { EM_ASM(Module.closeKeyboard()); }

}  // namespace ll
