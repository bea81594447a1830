/*
 * Prepares the process-wide services, then hands over to a start-up object. The platform kind, the
 * journal's warning outlet and the device bridge are set up directly. The rest is left to the
 * Initializer component, which sits on an object under the engine's persistent root and gets going
 * when that object is activated.
 */
#include "services/ServicesStartup.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "platform/analytics/ServiceJournal.h"
#include "platform/device/DeviceBridge.h"
#include "publisher/KitPlatform.h"
#include "publisher/PublishingSettings.h"
#include "services/DeviceHelper.h"
#include "services/Initializer.h"
#include "services/PushNotificationsManager.h"

namespace ll {

void StartServices(bool editor) {
    KitPlatform::Set(editor ? RuntimePlatform::Editor : RuntimePlatform::Desktop);
    ServiceJournal::SetUnwritableNotice([](const std::string& line) { Log::Warning(line); });
    const auto settings = PublishingSettings::Find();
    // The settings may be absent, so the result is tested before the identifier is read through
    // it.
    DeviceHelper::Init(std::make_unique<DesktopDeviceBridge>(settings ? settings->general.applicationIdentifier : ""));

    // Built inactive, so that the sequence starts with its references in place.
    Object& object = Engine::Get().PersistentRoot().AddChild(Initializer::TypeName);
    object.SetActive(false);
    Initializer& initializer = object.AddComponent<Initializer>();
    initializer._pushNotificationsManager = &object.AddChild("PushNotificationsManager").AddComponent<PushNotificationsManager>();
    object.SetActive(true);
}

}  // namespace ll
