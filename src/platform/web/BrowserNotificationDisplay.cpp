#include <emscripten.h>

#include "platform/notifications/LocalNotificationService.h"

// The JavaScript in EM_JS and EM_ASM is not C++: the formatter would split its operators ("= ==").
// clang-format off
namespace ll {
namespace {
// Shown only where the player allowed the page's notifications; asked once, and the answer
// holds for the next ones.
EM_JS(int, ShowPageNotification, (const char* title, const char* text), {
    if (typeof Notification === "undefined") return 0;
    if (Notification.permission === "default") {
        Notification.requestPermission();
        return 0;
    }
    if (Notification.permission !== "granted") return 0;
    new Notification(UTF8ToString(title), {body : UTF8ToString(text), icon : "icon-192.png"});
    return 1;
});
}  // namespace

bool ShowDesktopNotification(const LocalNotification& notification) {
    return ShowPageNotification(notification.title.c_str(), notification.text.c_str()) != 0;
}

}  // namespace ll
