#include <emscripten.h>

#include <sstream>
#include <stdexcept>

#include "app/HeadlessDriver.h"
#include "app/KeyCommands.h"

// The driver's console on the running page, for the browser test and for a developer's tools:
// `where` tells the test where to tap, `expect` checks what a tap did. Lines run between frames.
namespace ll {

// Runs one console line; answers "ok\n" or "failed\n", then what the line printed or why it failed.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ll_console(const char* line) {
    static std::ostringstream out;
    static std::ostringstream err;
    static HeadlessDriver driver(out, err);
    // The keys too: the page's test reads which field is edited, and where its caret is.
    [[maybe_unused]] static const bool keys = (AddKeyCommands(), true);
    static std::string answer;
    out.str("");
    err.str("");
    try {
        driver.Execute(line);
        answer = "ok\n" + out.str();
    } catch (const std::exception& error) {
        answer = "failed\n" + std::string(error.what()) + "\n" + err.str();
    }
    return answer.c_str();
}

}  // namespace ll
