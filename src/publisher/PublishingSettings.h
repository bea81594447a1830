#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/LocalMediationService.h"
#include "platform/consent/ConsentService.h"

namespace ll {

// The kit's settings asset. Every key, identifier and host is designer data
// here and nowhere in code. A key for one platform is read through its
// accessor, which picks the platform's value: empty in the editor, the Android
// value on Android, the iOS value anywhere else, always trimmed.

struct GeneralSettings {
    std::string iosStoreAppId;
    std::string applicationIdentifier;  // the installed application's package identifier
    bool useAnalytics = true;
    bool useAdvertisement = true;
};

struct AppsFlyerSettings {
    std::string iosDevKey;
    std::string androidDevKey;
    bool debug = false;
    std::string DevKey() const;
};

struct DevToDevSettings {
    std::string iosAppId;
    std::string androidAppId;
    int logLevel = 0;
    std::string AppId() const;
};

struct AnalyticsSettings {
    AppsFlyerSettings appsFlyer;
    DevToDevSettings devToDev;
};

enum class MediationType { None = 0, LevelPlay = 1, AppLovinMAX = 2 };

struct LevelPlaySettings {
    std::string iosAppKey;
    std::string androidAppKey;
    std::string AppKey() const;
};

struct AppLovinSettings {
    std::string iosUnitId;
    std::string androidUnitId;
    std::string UnitId() const;
};

struct AdMobSettings {
    std::string iosAppId;
    std::string androidAppId;
    std::string IOSAppId() const;
    std::string AndroidAppId() const;
};

struct AdvertisementSettings {
    MediationType mediation = MediationType::None;  // only the LevelPlay mediation is built
    bool useRewardedVideo = true;
    LevelPlaySettings levelPlay;
    AppLovinSettings appLovin;
    AdMobSettings adMob;
    LocalMediationConfig localMediation;  // our stand-in for the mediation service
};

struct FacebookSettings {
    std::string appLabel;
    std::string appId;
    std::string clientToken;
};

struct GdprSettings {
    std::vector<std::string> googleMobileAdsTestDeviceHashedIds;
    ConsentAnswers localConsent;  // what our stand-in for the consent service answers
};

// The publisher's server, polled for its health.
struct ServerSettings {
    std::string host;  // empty: no health check
    float reachabilityInterval = 30.0F;
};

class PublishingSettings {
public:
    static constexpr const char* AssetName = "[Korvalin] Publishing Settings";

    GeneralSettings general;
    AnalyticsSettings analytics;
    AdvertisementSettings advertisement;
    FacebookSettings facebook;
    GdprSettings gdpr;
    ServerSettings server;

    bool UseAnalytics() const { return general.useAnalytics; }
    bool UseAdvertisement() const { return general.useAdvertisement; }
    // Empty in the editor, the package identifier on Android, the iOS store id elsewhere.
    std::string StoreAppId() const;

    // The settings asset, or none when it is missing. A damaged asset raises
    // DataError naming the file, the section and the field.
    static std::optional<PublishingSettings> Find();
    static std::filesystem::path File();
    // Tests point the kit at settings of their own; an empty path restores the game's.
    static void UseFile(std::filesystem::path file);
};

// The value for the running platform, trimmed.
std::string ChoosePlatformValue(const std::string& ios, const std::string& android);
std::string Trim(const std::string& text);

}  // namespace ll
