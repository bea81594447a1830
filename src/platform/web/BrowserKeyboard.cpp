#include "platform/web/BrowserKeyboard.h"

#include <emscripten.h>

#include <utility>

// The JavaScript in EM_JS and EM_ASM is not C++: the formatter would split its operators ("= ==").
// clang-format off
namespace ll {
namespace {
// Between two frames only the input's last state counts: it holds every change before it.
std::optional<BrowserKeyboard::Typed> typed;
bool done = false;

EM_JS(void, OpenPageKeyboard, (float x, float y, float width, float height, float canvasWidth, float canvasHeight,
                               const char* text, int caret, int limit), {
    Module.openKeyboard(x, y, width, height, canvasWidth, canvasHeight, UTF8ToString(text), caret, limit);
});
EM_JS(void, ReopenPageKeyboard, (), { Module.reopenKeyboard(); });
EM_JS(void, ShowInPageKeyboard, (const char* text, int caret), { Module.showInKeyboard(UTF8ToString(text), caret); });
EM_JS(void, ClosePageKeyboard, (), { Module.closeKeyboard(); });
}  // namespace

// Called by the page's input each time the player changed its text or moved its caret.
extern "C" EMSCRIPTEN_KEEPALIVE void ll_keyboard_edit(const char* text, int caret) {
    typed = BrowserKeyboard::Typed{text, static_cast<size_t>(caret < 0 ? 0 : caret)};
}

// Called by the page's input when the player pressed Enter or put the keyboard away.
extern "C" EMSCRIPTEN_KEEPALIVE void ll_keyboard_done() { done = true; }

void BrowserKeyboard::Open(Rect area, Vec2 canvasSize, const std::string& text, size_t caret, int characterLimit) {
    typed.reset();
    done = false;
    OpenPageKeyboard(area.x, area.y, area.w, area.h, canvasSize.x, canvasSize.y, text.c_str(), static_cast<int>(caret),
                     characterLimit);
}

void BrowserKeyboard::Reopen() { ReopenPageKeyboard(); }

void BrowserKeyboard::Show(const std::string& text, size_t caret) { ShowInPageKeyboard(text.c_str(), static_cast<int>(caret)); }

void BrowserKeyboard::Close() {
    typed.reset();
    done = false;
    ClosePageKeyboard();
}

std::optional<BrowserKeyboard::Typed> BrowserKeyboard::TakeTyped() { return std::exchange(typed, std::nullopt); }

bool BrowserKeyboard::TakeDone() { return std::exchange(done, false); }

}  // namespace ll
