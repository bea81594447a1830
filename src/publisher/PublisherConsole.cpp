/*
 * Registers the console entries through which the publishing kit can be driven and inspected. The
 * facade entries turn text arguments into numbers or enum values and pass them to
 * AnalyticsAdapter. The state entries read the kit and control rewarded video, and the network
 * entries set up the client and the reachability tracker. Entries can be used before the kit
 * exists, so those that need its instance test for it first: values then print false, while
 * commands raise a ConsoleError.
 */
#include "publisher/PublisherConsole.h"

#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "publisher/Advertisement.h"
#include "publisher/Analytics.h"
#include "publisher/Client.h"
#include "publisher/AnalyticsAdapter.h"
#include "publisher/KitPlatform.h"
#include "publisher/KorvalinCommon.h"
#include "publisher/KorvalinPublishing.h"
#include "publisher/NetworkReachabilityTracker.h"

namespace ll {
namespace {
using Args = std::vector<std::string>;
using Result = std::optional<std::string>;

// Finds the value whose name is `name` among the first `count` values of E.
template <class E>
E ParseName(const std::string& name, int count, const char* what) {
    // Tries the values 0 to count - 1, so E must be numbered from 0 without gaps and the count has
    // to grow with the enum. With a count of 2, only 0 and 1 are tried. The comparison is exact,
    // including upper and lower case.
    for (int i = 0; i < count; ++i) {
        if (ToString(static_cast<E>(i)) == name) return static_cast<E>(i);
    }
    throw ConsoleError("'" + name + "' is no " + what);
}

// Wraps a report that prints no result. The argument count is checked before the report runs,
// which is why the lambdas below index their arguments without a check of their own.
void Report(const char* name, std::function<void(const Args&)> report, size_t count, const char* usage) {
    // The usage pointer is captured as it is, without copying the text, so it must outlive the
    // command; the string literals passed below do.
    Console::Command(name, [report = std::move(report), count, usage](const Args& args) -> Result {
        Console::ExpectArgs(args, count, usage);
        report(args);
        return std::nullopt;
    });
}

void RegisterFacade() {
    Report(
        "AnalyticsAdapter.LogTutorialStart", [](const Args&) { AnalyticsAdapter::LogTutorialStart(); }, 0,
        "AnalyticsAdapter.LogTutorialStart");
    Report(
        "AnalyticsAdapter.LogTutorialSkipped", [](const Args&) { AnalyticsAdapter::LogTutorialSkipped(); }, 0,
        "AnalyticsAdapter.LogTutorialSkipped");
    Report(
        "AnalyticsAdapter.LogTutorialStepCompletion",
        [](const Args& a) { AnalyticsAdapter::LogTutorialStepCompletion(Console::ParseInt(a[0])); }, 1,
        "AnalyticsAdapter.LogTutorialStepCompletion STEP");
    Report(
        "AnalyticsAdapter.LogTutorialCompletion", [](const Args&) { AnalyticsAdapter::LogTutorialCompletion(); }, 0,
        "AnalyticsAdapter.LogTutorialCompletion");
    Report(
        "AnalyticsAdapter.LogHighestJob", [](const Args& a) { AnalyticsAdapter::LogHighestJob(Console::ParseInt(a[0])); }, 1,
        "AnalyticsAdapter.LogHighestJob VALUE");
    Report(
        "AnalyticsAdapter.LogContentView",
        [](const Args& a) { AnalyticsAdapter::LogContentView(ParseName<ContentId>(a[0], 5, "content id")); }, 1,
        "AnalyticsAdapter.LogContentView Shop|Roulette|Slots|NoAdsDiscountOffer|WelcomePackDiscountOffer");
    Report(
        "AnalyticsAdapter.LogCharacterDeath",
        [](const Args& a) { AnalyticsAdapter::LogCharacterDeath(ParseName<DeathType>(a[0], 5, "death type")); }, 1,
        "AnalyticsAdapter.LogCharacterDeath NotDead|Win|Health|Mood|Age");
    Report(
        "AnalyticsAdapter.LogCharacterRevive", [](const Args&) { AnalyticsAdapter::LogCharacterRevive(); }, 0,
        "AnalyticsAdapter.LogCharacterRevive");
    Report(
        "AnalyticsAdapter.LogCharacterSelect",
        [](const Args& a) {
            // Both names are parsed before the call, so a wrong sex or race reports nothing.
            AnalyticsAdapter::LogCharacterSelect(ParseName<Sex>(a[0], 2, "sex"), ParseName<Race>(a[1], 3, "race"));
        },
        2, "AnalyticsAdapter.LogCharacterSelect Male|Female White|Black|Asian");
    Report(
        "AnalyticsAdapter.LogStatsDrop", [](const Args&) { AnalyticsAdapter::LogStatsDrop(); }, 0,
        "AnalyticsAdapter.LogStatsDrop");
}

RewardedVideoListener& Listener() {
    // KorvalinPublishing::Advertisement() dereferences the instance unchecked, so this test turns
    // a call made too early into a readable console error.
    if (KorvalinPublishing::TryInstance() == nullptr) throw ConsoleError("the publishing kit has not been created yet");
    return KorvalinPublishing::Advertisement().RewardedVideo;
}

void RegisterKitState() {
    Console::Value("KitPlatform.IsEditor", [] { return Console::Print(KitPlatform::IsEditor()); });
    Console::Value("KorvalinCommon.AppVersionString", [] { return KorvalinCommon::AppVersionString(); });
    Console::Value("KorvalinPublishing.Initialized", [] {
        const KorvalinPublishing* kit = KorvalinPublishing::TryInstance();
        // The null test comes first, so asking before Create() prints false.
        return Console::Print(kit != nullptr && kit->Initialized());
    });
    Console::Value("Analytics.AdvertisingId", [] { return Analytics::AdvertisingId(); });
    Console::Value("Analytics.TrackingEnabled", [] { return Console::Print(Analytics::TrackingEnabled()); });
    Console::Value("Advertisement.IsInitialized", [] {
        return Console::Print(KorvalinPublishing::TryInstance() != nullptr &&
                              KorvalinPublishing::Advertisement().IsInitialized());
    });
    Console::Value("RewardedVideoListener.IsAvailable",
                   [] { return Console::Print(KorvalinPublishing::TryInstance() != nullptr && Listener().IsAvailable()); });
    Console::Command("RewardedVideoListener.Show", [](const Args& args) -> Result {
        Console::ExpectArgs(args, 1, "RewardedVideoListener.Show AD_SOURCE");
        Listener().Show(args[0]);
        return std::nullopt;
    });
    // Goes through Listener() without a test of its own, so without a kit it raises the console
    // error.
    Console::Action("RewardedVideoListener.Load", [] { Listener().Load(); });
}

void RegisterNetwork() {
    // A test's own server is a plain local one: the game itself never talks plain http.
    Console::Command("Client.UsePlainHttpForTests", [](const Args& args) -> Result {
        Console::ExpectArgs(args, 1, "Client.UsePlainHttpForTests true|false");
        Client::UsePlainHttpForTests(Console::ParseBool(args[0]));
        return std::nullopt;
    });
    // Points the kit's reachability tracker at a server and starts it, as the settings asset's host does.
    Console::Command("NetworkReachabilityTracker.Watch", [](const Args& args) -> Result {
        Console::ExpectArgs(args, 2, "NetworkReachabilityTracker.Watch HOST SECONDS");
        KorvalinPublishing* kit = KorvalinPublishing::TryInstance();
        // Without a kit there is no object to search, so both a missing kit and a missing tracker
        // end in the error below.
        auto* tracker = kit != nullptr ? kit->GetObject().GetComponent<NetworkReachabilityTracker>() : nullptr;
        if (tracker == nullptr) throw ConsoleError("the publishing kit has not been created yet");
        // Refused while a loop is running, so the host and interval are not changed underneath it.
        if (tracker->Running()) throw ConsoleError("the reachability tracker already watches a server");
        tracker->host = args[0];
        // The interval is in seconds, bounded by 0.1 and 3600. It is set before Run() so that the
        // loop starts with the new values.
        tracker->_timeInterval = Console::ParseFloatWithin(args[1], 0.1F, 3600.0F);
        tracker->Run();
        return std::nullopt;
    });
}
}  // namespace

void RegisterPublisherConsole() {
    // The three groups are independent of one another.
    RegisterFacade();
    RegisterKitState();
    RegisterNetwork();
}

}  // namespace ll
