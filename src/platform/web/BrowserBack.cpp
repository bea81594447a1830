#include "platform/web/BrowserBack.h"

#include <SDL.h>
#include <emscripten.h>

// The JavaScript in EM_JS and EM_ASM is not C++: the formatter would split its operators ("= ==").
// clang-format off
namespace ll {

// Called by the page's history when the player goes back: the window sees the back key.
extern "C" EMSCRIPTEN_KEEPALIVE void ll_browser_back() {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_AC_BACK;
    event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    SDL_PushEvent(&event);
}

void ListenForBrowserBack() {
    // One step of history of the page's own: going back from it lands on it again, and tells the game.
    EM_ASM({
        history.pushState({lifeladder : true}, "");
        addEventListener("popstate", function() {
            history.pushState({lifeladder : true}, "");
            _ll_browser_back();
        });
    });
}

}  // namespace ll
