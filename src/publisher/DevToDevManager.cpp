/*
 * Starts the DevToDev service and then its push messaging. Tracking, log level and the user
 * property are set before Initialize, and the three push callbacks before messaging starts, so
 * that an early answer finds them in place.
 */
#include "publisher/DevToDevManager.h"

#include "platform/analytics/DevToDevService.h"
#include "publisher/KorvalinLogger.h"

namespace ll {

void DevToDevManager::Init(const DevToDevSettings& settings, const std::string& adTrackerId) {
    DevToDevService& service = DevToDevService::Shared();
    service.SetTrackingAvailability(true);
    service.SetLogLevel(settings.logLevel);
    service.SetUserProperty("ad_tracker_id", adTrackerId);
    service.Initialize(settings.AppId());
    KorvalinLogger::Log("DevToDev initialized");
    // The callbacks capture nothing, so they do not depend on this component staying alive.
    service.pushListener.registered = [](const std::string& deviceId) {
        KorvalinLogger::Log("DevToDev push registration succeeded: " + deviceId);
    };
    service.pushListener.registrationFailed = [](const std::string& error) {
        KorvalinLogger::LogError("DevToDev push registration failed: " + error);
    };
    service.pushListener.messageReceived = [](const std::string& message) {
        KorvalinLogger::Log("DevToDev push message: " + message);
    };
    service.InitializeMessaging();
    service.StartPushService();
    KorvalinLogger::Log("DevToDev push service started");
}

}  // namespace ll
