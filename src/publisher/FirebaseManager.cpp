/*
 * Brings Firebase up as a sequence that can be awaited, and marks it started only after the
 * default app has been taken.
 */
#include "publisher/FirebaseManager.h"

#include "platform/analytics/FirebaseService.h"
#include "publisher/KitPlatform.h"
#include "publisher/KorvalinLogger.h"

namespace ll {

Sequence FirebaseManager::InitAsync() {
    FirebaseService& service = FirebaseService::Shared();
    if (KitPlatform::IsAndroid()) {
        co_await NextFrame();  // the check and repair answers later
        const std::string status = service.CheckAndFixDependencies();
        if (status != "Available") {
            // Leaving here skips TakeDefaultApp and keeps Started false; apart from the log, that
            // is how the failure shows.
            KorvalinLogger::LogError("Could not resolve all Firebase dependencies: " + status);
            co_return;
        }
    }
    service.TakeDefaultApp();
    started_ = true;
}

}  // namespace ll
