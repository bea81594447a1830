#include <cstdlib>

#include "platform/notifications/LocalNotificationService.h"
#include "platform/process/DetachedProcess.h"

namespace ll {

bool ShowDesktopNotification(const LocalNotification& notification) {
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (bus == nullptr || *bus == '\0') return false;
    // The texts go to notify-send as plain arguments, never through a shell.
    return StartDetached({"notify-send", "--app-name=" + notification.title, "--", notification.title, notification.text});
}

}  // namespace ll
