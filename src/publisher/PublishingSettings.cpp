/*
 * Reads the kit's settings asset into plain structs and picks the values that fit the running
 * platform. Find locates the file, parses it and passes the root record to Read, which goes
 * through it section by section and checks the ranges. Raw values for each platform are stored as
 * written; trimming and the platform choice happen later, in the accessors. A changed platform
 * therefore affects the next accessor call without reading the file again.
 */
#include "publisher/PublishingSettings.h"

#include "engine/data/DesignerData.h"
#include "platform/DataFolder.h"
#include "publisher/KitPlatform.h"

namespace ll {
namespace {
// Holds the path given to UseFile. Being a function's static, it is created on first use, so it
// does not depend on the order in which other statics are set up.
std::filesystem::path& OverrideFile() {
    static std::filesystem::path file;
    return file;
}

// A section that the asset leaves out takes every default.
DataRecord Section(const DataRecord& parent, const std::string& name) {
    static const nlohmann::json empty = nlohmann::json::object();
    return parent.Has(name) ? parent.Object(name) : DataRecord(empty, parent.File(), parent.Name() + "." + name);
}

MediationType ReadMediation(const DataRecord& record) {
    // A left-out field means None, whereas any other unknown name, including one in different
    // case, is refused.
    const std::string name = record.String("_mediation", "None");
    if (name == "None") return MediationType::None;
    if (name == "LevelPlay") return MediationType::LevelPlay;
    if (name == "AppLovinMAX") return MediationType::AppLovinMAX;
    // Fail has to raise here, because no value is returned after it.
    record.Fail("_mediation", "must be None, LevelPlay or AppLovinMAX");
}

PublishingSettings Read(const DataRecord& root) {
    PublishingSettings settings;
    const DataRecord general = Section(root, "General");
    settings.general.iosStoreAppId = general.String("_iosStoreAppId", "");
    settings.general.applicationIdentifier = general.String("_applicationIdentifier", "");
    settings.general.useAnalytics = general.Bool("_useAnalytics", true);
    settings.general.useAdvertisement = general.Bool("_useAdvertisement", true);

    const DataRecord analytics = Section(root, "Analytics");
    const DataRecord appsFlyer = Section(analytics, "_appsFlyer");
    settings.analytics.appsFlyer = {appsFlyer.String("_iosDevKey", ""), appsFlyer.String("_androidDevKey", ""),
                                    appsFlyer.Bool("_debug", false)};
    const DataRecord devToDev = Section(analytics, "_devToDev");
    settings.analytics.devToDev = {devToDev.String("_iosAppId", ""), devToDev.String("_androidAppId", ""),
                                   devToDev.Int("_logLevel", 0)};

    const DataRecord advertisement = Section(root, "Advertisement");
    auto& ads = settings.advertisement;
    ads.mediation = ReadMediation(advertisement);
    ads.useRewardedVideo = advertisement.Bool("_useRewardedVideo", true);
    const DataRecord levelPlay = Section(advertisement, "_levelPlay");
    ads.levelPlay = {levelPlay.String("_iosAppKey", ""), levelPlay.String("_androidAppKey", "")};
    const DataRecord appLovin = Section(advertisement, "_appLovin");
    ads.appLovin = {appLovin.String("_iosUnitId", ""), appLovin.String("_androidUnitId", "")};
    const DataRecord adMob = Section(advertisement, "_adMob");
    ads.adMob = {adMob.String("_iosAppId", ""), adMob.String("_androidAppId", "")};
    const DataRecord local = Section(advertisement, "_localMediation");
    // The struct's own initial value is passed as the default, so it is defined in one place only.
    ads.localMediation.adSeconds = local.Float("_adSeconds", ads.localMediation.adSeconds);
    ads.localMediation.network = local.String("_network", ads.localMediation.network);
    ads.localMediation.revenue = local.Float("_revenue", 0.0F);
    // Zero is allowed here, unlike the reachability interval below, which must be above it.
    if (ads.localMediation.adSeconds < 0.0F) local.Fail("_adSeconds", "must not be negative");

    const DataRecord facebook = Section(root, "Facebook");
    settings.facebook = {facebook.String("_appLabel", ""), facebook.String("_appId", ""), facebook.String("_clientToken", "")};

    const DataRecord gdpr = Section(root, "GDPR");
    // When the field is left out, the list simply stays empty.
    if (gdpr.Has("_googleMobileAdsTestDeviceHashedIds")) {
        settings.gdpr.googleMobileAdsTestDeviceHashedIds = gdpr.Strings("_googleMobileAdsTestDeviceHashedIds");
    }
    const DataRecord consent = Section(gdpr, "_localConsent");
    auto& answers = settings.gdpr.localConsent;
    answers.updateFailsAtOnce = consent.Bool("_updateFailsAtOnce", false);
    answers.updateError = consent.String("_updateError", "");
    answers.formAvailable = consent.Bool("_formAvailable", false);
    answers.formLoadError = consent.String("_formLoadError", "");
    answers.consentRequired = consent.Bool("_consentRequired", false);
    answers.formShowError = consent.String("_formShowError", "");
    // The one consent answer that defaults to true: an asset without this section allows ad
    // requests.
    answers.canRequestAds = consent.Bool("_canRequestAds", true);

    const DataRecord server = Section(root, "Server");
    // Trimmed while reading, since the host is used straight from the struct and has no accessor
    // to do it. A blank host thus becomes empty, which means no health check.
    settings.server.host = Trim(server.String("_host", ""));
    settings.server.reachabilityInterval = server.Float("_reachabilityInterval", settings.server.reachabilityInterval);
    // Zero is refused as well as negative values, because this is the wait between two checks.
    if (settings.server.reachabilityInterval <= 0.0F) server.Fail("_reachabilityInterval", "must be above 0");
    return settings;
}
}  // namespace

std::string Trim(const std::string& text) {
    constexpr const char* kBlank = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kBlank);
    // Text made only of blanks has no first character to keep, and calling substr with npos would
    // throw.
    if (first == std::string::npos) return {};
    // For "  a b \n" the first kept position is 2 and the last is 4, so 4 - 2 + 1 = 3 characters
    // remain: "a b".
    return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

std::string ChoosePlatformValue(const std::string& ios, const std::string& android) {
    if (KitPlatform::IsEditor()) return {};
    // Only Android is tested, so a desktop build takes the iOS value: " 123 " for iOS gives "123"
    // there.
    return Trim(KitPlatform::IsAndroid() ? android : ios);
}

std::string AppsFlyerSettings::DevKey() const { return ChoosePlatformValue(iosDevKey, androidDevKey); }
std::string DevToDevSettings::AppId() const { return ChoosePlatformValue(iosAppId, androidAppId); }
std::string LevelPlaySettings::AppKey() const { return ChoosePlatformValue(iosAppKey, androidAppKey); }
std::string AppLovinSettings::UnitId() const { return ChoosePlatformValue(iosUnitId, androidUnitId); }
// The AdMob accessors name their platform and skip the choice above, so they return their value in
// the editor too.
std::string AdMobSettings::IOSAppId() const { return Trim(iosAppId); }
std::string AdMobSettings::AndroidAppId() const { return Trim(androidAppId); }

std::string PublishingSettings::StoreAppId() const {
    return ChoosePlatformValue(general.iosStoreAppId, general.applicationIdentifier);
}

std::filesystem::path PublishingSettings::File() {
    // An override wins even if its file does not exist; Find then reports no settings and does not
    // fall back to the game's asset.
    if (!OverrideFile().empty()) return OverrideFile();
    return AssetsFolder::Get() / "data" / "KorvalinPublishingSettings.json";
}

void PublishingSettings::UseFile(std::filesystem::path file) { OverrideFile() = std::move(file); }

std::optional<PublishingSettings> PublishingSettings::Find() {
    const std::filesystem::path file = File();
    // Absence is an ordinary outcome and is tested before parsing, which keeps it apart from a
    // damaged file.
    if (!std::filesystem::exists(file)) return std::nullopt;
    const nlohmann::json json = DataRecord::ParseFile(file);
    // The parsed document stays alive in this scope while Read copies its values into the
    // settings. "Settings" is the root from which section names are built.
    return Read(DataRecord(json, file.filename().string(), "Settings"));
}

}  // namespace ll
