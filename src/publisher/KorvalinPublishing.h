#pragma once
#include <optional>
#include <string>

#include "engine/Singleton.h"
#include "publisher/AsyncResult.h"
#include "publisher/PublishingSettings.h"

namespace ll {
class Analytics;
class Advertisement;

// The kit's publishing part: one persistent object carrying analytics,
// advertisement and their helpers, started from the kit's settings.
class KorvalinPublishing : public Singleton<KorvalinPublishing> {
public:
    static constexpr const char* TypeName = "KorvalinPublishing";
    static constexpr const char* TemplateName = "[Korvalin] Publishing";

    static KorvalinPublishing& Create();
    // Starts analytics and advertisement from the settings asset. A missing or
    // damaged asset lands in `result` and nothing starts; a failure of either
    // start is logged and the sequence still ends normally.
    static Sequence InitAsync(AsyncResult& result);

    // Valid once Create() has run.
    static ll::Analytics& Analytics();
    static ll::Advertisement& Advertisement();
    bool Initialized() const { return initialized_; }

private:
    Sequence Starting(AsyncResult& result);

    ll::Analytics* _analytics = nullptr;
    ll::Advertisement* _advertisement = nullptr;
    std::optional<PublishingSettings> _settings;
    std::string storeAppId_;
    bool initialized_ = false;
};

}  // namespace ll
