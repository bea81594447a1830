/*
 * Builds the persistent publishing object with its components, then starts analytics and
 * advertisement in turn from the settings asset. Create must run first, since the static accessors
 * and InitAsync work on the instance it makes. InitAsync checks for that instance and hands over
 * to Starting, a coroutine that waits for each part before going on.
 */
#include "publisher/KorvalinPublishing.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "publisher/Advertisement.h"
#include "publisher/Analytics.h"
#include "publisher/AppsFlyerManager.h"
#include "publisher/DevToDevManager.h"
#include "publisher/FacebookManager.h"
#include "publisher/FirebaseManager.h"
#include "publisher/KorvalinLogger.h"
#include "publisher/NetworkReachabilityTracker.h"

namespace ll {
namespace {
// What a missing settings asset raises: the kit cannot go on without it.
class MissingSettingsError : public std::runtime_error {
public:
    MissingSettingsError() : std::runtime_error("Couldn't find KorvalinSettings instance. Initialization won't continue") {}
};
}  // namespace

KorvalinPublishing& KorvalinPublishing::Create() {
    Object& object = Engine::Get().PersistentRoot().AddChild(TemplateName);
    object.persistent = true;
    KorvalinPublishing& publishing = object.AddComponent<KorvalinPublishing>();
    // Both pointers refer to components of this same object; the static accessors dereference them
    // without a check.
    publishing._analytics = &object.AddComponent<ll::Analytics>();
    publishing._advertisement = &object.AddComponent<ll::Advertisement>();
    object.AddComponent<AppsFlyerManager>();
    object.AddComponent<DevToDevManager>();
    object.AddComponent<FirebaseManager>();
    object.AddComponent<FacebookManager>();
    object.AddComponent<NetworkReachabilityTracker>();
    return publishing;
}

ll::Analytics& KorvalinPublishing::Analytics() { return *TryInstance()->_analytics; }
ll::Advertisement& KorvalinPublishing::Advertisement() { return *TryInstance()->_advertisement; }

Sequence KorvalinPublishing::InitAsync(AsyncResult& result) {
    KorvalinPublishing* kit = TryInstance();
    if (kit == nullptr) {
        result.error = std::make_exception_ptr(std::logic_error("KorvalinPublishing.Create() has not run"));
        // The empty sequence has nothing to run; the caller learns of the failure from the result
        // alone.
        return Sequence();
    }
    return kit->Starting(result);
}

Sequence KorvalinPublishing::Starting(AsyncResult& result) {
    try {
        _settings = PublishingSettings::Find();
        if (!_settings) throw MissingSettingsError();
    } catch (...) {
        result.error = std::current_exception();
        co_return;
    }
    storeAppId_ = _settings->StoreAppId();
    if (auto* tracker = GetObject().GetComponent<NetworkReachabilityTracker>()) {
        tracker->host = _settings->server.host;
        tracker->_timeInterval = _settings->server.reachabilityInterval;
    }

    // One result serves both starts: a failure in analytics skips advertisement, while analytics
    // switched off leaves it clear and advertisement still runs.
    AsyncResult step;
    if (_settings->UseAnalytics()) co_await _analytics->InitAsync(storeAppId_, _settings->analytics, _settings->gdpr, step);
    if (!step.Failed() && _settings->UseAdvertisement()) co_await _advertisement->InitAsync(_settings->advertisement, step);
    if (step.Failed()) {
        KorvalinLogger::LogError("Error occured during initialization\n" + step.Message());
        // Leaves initialized_ false, and the caller's result is not touched.
        co_return;
    }
    initialized_ = true;
    KorvalinLogger::Log("Publishing initialized (" + storeAppId_ + ")");
}

}  // namespace ll
