/*
 * Sets up the shared AppsFlyer service and starts it, with the debug and TCF consent options set
 * before StartSdk so that they apply from the start.
 */
#include "publisher/AppsFlyerManager.h"

#include "platform/analytics/AppsFlyerService.h"
#include "publisher/KitPlatform.h"
#include "publisher/KorvalinLogger.h"

namespace ll {

void AppsFlyerManager::Init(const std::string& storeAppId, const AppsFlyerSettings& settings) {
    AppsFlyerService& service = AppsFlyerService::Shared();
    // On an iPhone the store id gets a prefix, so 123 becomes id123.
    const std::string appId = KitPlatform::IsIPhone() ? "id" + storeAppId : "";
    service.InitSdk(settings.DevKey(), appId);
    service.SetIsDebug(settings.debug);
    service.EnableTcfDataCollection(true);
    service.StartSdk();
    KorvalinLogger::Log("AppsFlyer initiated");
}

std::string AppsFlyerManager::UserId() { return AppsFlyerService::Shared().GetAppsFlyerId(); }

}  // namespace ll
