/*
 * Registers console entries that read the device facts, drive the reminders, report on start-up
 * and deliver a cloud message. The reminder and start-up entries look up their targets when they
 * run, not when they are registered, so registration may come before the services start. A
 * reminder command used too early answers with a ConsoleError.
 */
#include "services/ServicesConsole.h"

#include "engine/Console.h"
#include "platform/messaging/CloudMessagingService.h"
#include "services/DeviceHelper.h"
#include "services/Initializer.h"
#include "services/PushNotificationsManager.h"

namespace ll {
namespace {
void RegisterDeviceFacts() {
    // The text getters share one signature, so a table of function pointers serves them; the
    // numeric ones below need Console::Print to become text.
    const std::pair<const char*, std::string (*)()> texts[] = {
        {"DeviceHelper.PackageName", &DeviceHelper::PackageName},
        {"DeviceHelper.PackageVersionCode", &DeviceHelper::PackageVersionCode},
        {"DeviceHelper.ShortVersionName", &DeviceHelper::ShortVersionName},
        {"DeviceHelper.OSVersion", &DeviceHelper::OSVersion},
        {"DeviceHelper.DeviceModelName", &DeviceHelper::DeviceModelName},
        {"DeviceHelper.Locale", &DeviceHelper::Locale},
        {"DeviceHelper.TimeZone", &DeviceHelper::TimeZone},
        {"DeviceHelper.TimeZoneAbbreviation", &DeviceHelper::TimeZoneAbbreviation},
        {"DeviceHelper.CarrierName", &DeviceHelper::CarrierName},
        {"DeviceHelper.ScreenDensity", &DeviceHelper::ScreenDensity},
    };
    for (const auto& [name, read] : texts) Console::Value(name, read);
    Console::Value("DeviceHelper.CPUCores", [] { return Console::Print(DeviceHelper::CPUCores()); });
    Console::Value("DeviceHelper.TotalDiskSpace", [] { return Console::Print(DeviceHelper::TotalDiskSpace()); });
    Console::Value("DeviceHelper.RemainingDiskSpace", [] { return Console::Print(DeviceHelper::RemainingDiskSpace()); });
}

// Turns a missing creator into a console error, so the commands below can use the reference
// without checking. The pointer is fetched on each call because the manager drops its creator when
// destroyed or given another service.
PushNotificationsCreator& Creator() {
    PushNotificationsCreator* creator = PushNotificationsManager::Creator();
    if (creator == nullptr) throw ConsoleError("the push notifications have not started yet");
    return *creator;
}

void RegisterReminders() {
    Console::Command("PushNotificationsCreator.CreateDailyNotification", [](const std::vector<std::string>& args) {
        // Must come before args[0] is read, which needs one argument to be there.
        Console::ExpectArgs(args, 1, "PushNotificationsCreator.CreateDailyNotification YYYY-MM-DDTHH:MM:SS");
        Creator().CreateDailyNotification(Console::ParseDate(args[0]));
        return std::optional<std::string>();
    });
    Console::Action("PushNotificationsCreator.CreateTwoDaysNotification", [] { Creator().CreateTwoDaysNotification(); });
    // One line per pending reminder: its time and text.
    Console::Command("PushNotificationsManager.Scheduled", [](const std::vector<std::string>& args) {
        Console::ExpectArgs(args, 0, "PushNotificationsManager.Scheduled");
        // Asks for the service, not the creator, so a service given before InitAsync can be listed
        // already.
        LocalNotificationService* service = PushNotificationsManager::Service();
        if (service == nullptr) throw ConsoleError("the push notifications have not started yet");
        std::string lines;
        for (const LocalNotification& n : service->Scheduled()) {
            // The break goes before each line but the first: two reminders give one break and none
            // at the end, and no reminders give an empty text.
            if (!lines.empty()) lines += '\n';
            lines += Console::Print(n.fireTime) + " " + n.text;
        }
        return std::optional<std::string>(lines);
    });
}
}  // namespace

void RegisterServicesConsole() {
    RegisterDeviceFacts();
    RegisterReminders();
    Console::Value("Initializer.Finished", [] {
        // No Initializer yet counts as not finished, so the entry reads false instead of failing.
        const Initializer* initializer = Initializer::TryInstance();
        return Console::Print(initializer != nullptr && initializer->Finished());
    });
    Console::Command("CloudMessaging.Receive", [](const std::vector<std::string>& args) {
        Console::ExpectArgs(args, 3, "CloudMessaging.Receive FROM MESSAGE_ID MESSAGE_TYPE");
        // The braces fill the message in the order of the usage text.
        CloudMessagingService::Shared().Deliver({args[0], args[1], args[2]});
        return std::optional<std::string>();
    });
}

}  // namespace ll
