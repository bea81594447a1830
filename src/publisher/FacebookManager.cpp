#include "publisher/FacebookManager.h"

#include "platform/analytics/FacebookService.h"
#include "publisher/KitPlatform.h"
#include "publisher/KorvalinLogger.h"

namespace ll {

void FacebookManager::Check() {
    if (KitPlatform::IsEditor()) return;
    FacebookService& service = FacebookService::Shared();
    if (service.IsInitialized()) {
        if (!activated_) {
            service.ActivateApp();
            activated_ = true;
        }
        return;
    }
    if (service.IsInitializing()) return;
    KorvalinLogger::Log("Initializing Facebook SDK");
    // This activation does not count as the run's own, so the next check activates once more.
    service.Init([&service] {
        KorvalinLogger::Log("Activating Facebook SDK app");
        service.ActivateApp();
    });
}

// Our stand-in finishes its initialization on the frame after it was asked.
void FacebookManager::Update() { FacebookService::Shared().CompletePendingInit(); }

}  // namespace ll
