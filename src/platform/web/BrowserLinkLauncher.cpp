#include <emscripten.h>

#include "platform/links/LinkOpener.h"

namespace ll {
namespace {
// A new tab that cannot reach back into the game's page. The browser answers nothing about a
// tab opened that way, so handing the link over is all that can be known.
EM_JS(void, OpenTab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener,noreferrer"); });
}  // namespace

bool LinkOpener::LaunchSystemOpener(const std::string& url) {
    OpenTab(url.c_str());
    return true;
}

}  // namespace ll
