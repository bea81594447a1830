/*
 * Keeps the current platform, Desktop until set, in one function-local static; Set also switches
 * the service journal's sending off for the editor.
 */
#include "publisher/KitPlatform.h"

#include "platform/analytics/ServiceJournal.h"

namespace ll {
namespace {
RuntimePlatform& CurrentPlatform() {
    static RuntimePlatform platform = RuntimePlatform::Desktop;
    return platform;
}
}  // namespace

RuntimePlatform KitPlatform::Current() { return CurrentPlatform(); }
void KitPlatform::Set(RuntimePlatform platform) {
    CurrentPlatform() = platform;
    ServiceJournal::SetSending(platform != RuntimePlatform::Editor);
}

}  // namespace ll
