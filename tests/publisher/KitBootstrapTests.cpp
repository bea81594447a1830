/*
 * Checks the start-up of the publishing kit from creation to its last log line. A test first
 * prepares what the start reads, such as settings file, build number, platform or service status,
 * then creates the kit's objects and in most cases runs InitAsync as a sequence. What happened is
 * read from the result, the log and the journal files of the services. Much of this is state
 * shared by the process, such as the platform, the settings path and the single service objects,
 * so the order of set-up, start and restoring matters.
 */
#include "KitFixture.h"
#include "engine/data/DesignerData.h"
#include "engine/Object.h"
#include "platform/analytics/AppsFlyerService.h"
#include "platform/analytics/FirebaseService.h"
#include "platform/analytics/ServiceJournal.h"
#include "publisher/FirebaseManager.h"
#include "publisher/KorvalinCommon.h"
#include "publisher/KorvalinPublishing.h"

namespace ll {
namespace {

using Json = nlohmann::json;

class KitBootstrapTest : public KitFixture {
protected:
    // Creates both parts of the kit and runs its start-up to its end.
    AsyncResult StartKit() {
        // Common comes first because it logs the version line that the tests expect ahead of
        // everything else.
        KorvalinCommon::Create();
        KorvalinPublishing::Create();
        AsyncResult result;
        const int id = SequenceOwner().StartSequence(KorvalinPublishing::InitAsync(result));
        // The sequence writes into the local result, so it has to end before the function returns.
        EXPECT_TRUE(RunFramesUntil([&] { return !SequenceOwner().IsSequenceRunning(id); }, 200));
        return result;
    }
    std::vector<std::string> KitLines() const {
        std::vector<std::string> lines;
        for (const auto& line : log_.Lines()) {
            // Keeps lines that begin with the kit's prefix, so output from elsewhere in the engine
            // doesn't disturb the exact comparisons.
            if (line.rfind("[Korvalin] ", 0) == 0) lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(KitBootstrapTest, FirstKitLineCarriesVersionAndBuildNumber) {
    KorvalinCommon::Create();
    // Stops the test on an empty log, where front() would be undefined.
    ASSERT_FALSE(log_.Lines().empty());
    EXPECT_EQ(log_.Lines().front(), "[Korvalin] Starting app. Version: 1.0 (12)");
    EXPECT_EQ(KorvalinCommon::AppVersionString(), "1.0 (12)");
    EXPECT_NE(Engine::Get().Find("[Korvalin] Common"), nullptr);
}

TEST_F(KitBootstrapTest, MissingBuildNumberIsAClearError) {
    // Points the build number at a file that doesn't exist; Create must then throw, and the
    // message must name that file so the cause can be found.
    BuildInfo::Set("1.0", dataFolder_ / "absent.txt");
    try {
        KorvalinCommon::Create();
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("absent.txt"), std::string::npos);
    }
}

TEST_F(KitBootstrapTest, MissingSettingsStopsTheStartAndReachesTheCaller) {
    PublishingSettings::UseFile(dataFolder_ / "no-settings.json");
    const AsyncResult result = StartKit();
    ASSERT_TRUE(result.Failed());
    EXPECT_EQ(result.Message(), "Couldn't find KorvalinSettings instance. Initialization won't continue");
    // The version line stands alone: no consent, analytics or advertising step may run without
    // settings. The kit object itself still exists and reports that it isn't initialized.
    EXPECT_EQ(KitLines(), std::vector<std::string>{"[Korvalin] Starting app. Version: 1.0 (12)"});
    EXPECT_FALSE(KorvalinPublishing::TryInstance()->Initialized());
}

TEST_F(KitBootstrapTest, DamagedSettingsNameTheFileAndField) {
    // Text where a number is expected. The error comes back through the result instead of escaping
    // the sequence, and names both the file and the field.
    WriteSettings({{"Server", {{"_reachabilityInterval", "soon"}}}});
    const AsyncResult result = StartKit();
    ASSERT_TRUE(result.Failed());
    EXPECT_NE(result.Message().find("settings.json"), std::string::npos) << result.Message();
    EXPECT_NE(result.Message().find("_reachabilityInterval"), std::string::npos) << result.Message();

    // The temporary stream closes at the end of this statement, so the damaged text is on disk
    // before Find reads it. Called directly, Find throws, with no sequence to turn the error into
    // a result.
    std::ofstream(dataFolder_ / "settings.json") << "{ not json";
    EXPECT_THROW(PublishingSettings::Find(), DataError);
}

TEST_F(KitBootstrapTest, BothSwitchesOffFinishAtOnce) {
    WriteSettings({{"General", {{"_useAnalytics", false}, {"_useAdvertisement", false}, {"_iosStoreAppId", "12345"}}}});
    KorvalinCommon::Create();
    KorvalinPublishing::Create();
    AsyncResult result;
    // StartSequence runs the sequence up to its first wait. With analytics and advertising both
    // off there is no wait, so it has already ended here and the result can be read without
    // stepping a frame.
    const int id = SequenceOwner().StartSequence(KorvalinPublishing::InitAsync(result));
    EXPECT_FALSE(SequenceOwner().IsSequenceRunning(id));  // no frame was needed
    EXPECT_FALSE(result.Failed());
    EXPECT_EQ(KitLines(), (std::vector<std::string>{"[Korvalin] Starting app. Version: 1.0 (12)",
                                                    "[Korvalin] Publishing initialized (12345)"}));
}

TEST_F(KitBootstrapTest, AnUnwritableJournalNeitherStopsTheStartNorRepeatsItsNotice) {
    // Its path is taken by a folder: what the service would have been sent is dropped, and play goes on.
    std::filesystem::create_directories(dataFolder_ / "analytics-appsflyer.jsonl");
    std::vector<std::string> notices;
    // The notice is held by the journal and refers to a local vector, so it must be taken out
    // again before the test ends.
    ServiceJournal::SetUnwritableNotice([&notices](const std::string& line) { notices.push_back(line); });
    const AsyncResult result = StartKit();
    // One more write to the blocked journal after the start has made its own attempts; the count
    // of one below shows that the notice is not repeated.
    AppsFlyerService::Shared().SendEvent("af_level", {});
    ServiceJournal::SetUnwritableNotice(nullptr);
    EXPECT_FALSE(result.Failed());
    EXPECT_FALSE(log_.Contains("Error occured during initialization"));
    EXPECT_TRUE(log_.Contains("Publishing initialized ("));
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_NE(notices[0].find("analytics-appsflyer.jsonl"), std::string::npos) << notices[0];
}

TEST_F(KitBootstrapTest, FullStartLogsItsStepsInOrder) {
    WriteSettings({{"General", {{"_iosStoreAppId", "987"}}}});
    ASSERT_FALSE(StartKit().Failed());
    // Consent has to finish before analytics and advertising begin, because its answer is handed
    // on: the mediator line further down shows it as True. The store id from the settings closes
    // the list.
    const std::vector<std::string> expected{"[Korvalin] Starting app. Version: 1.0 (12)",
                                            "[Korvalin] UMP: Consent info updated",
                                            "[Korvalin] UMP: Consent form not available",
                                            "[Korvalin] UMP: Consent flow process finished",
                                            "[Korvalin] Analytics: AdvertisingId requested ()",
                                            "[Korvalin] AppsFlyer initiated",
                                            "[Korvalin] DevToDev initialized",
                                            "[Korvalin] DevToDev push registration succeeded: ",
                                            "[Korvalin] DevToDev push service started",
                                            "[Korvalin] Analytics initialized",
                                            "[Korvalin] Advertisement initialization started",
                                            "[Korvalin] Mediator initialization started",
                                            "[Korvalin] Mediator consent set to True",
                                            "[Korvalin] Rewarded ads initialized",
                                            "[Korvalin] IronSource initiating without advertising id",
                                            "[Korvalin] Mediator initialized",
                                            "[Korvalin] Ad loading started",
                                            "[Korvalin] Advertisement initialized",
                                            "[Korvalin] Publishing initialized (987)"};
    std::vector<std::string> lines;
    const std::string registered = "[Korvalin] DevToDev push registration succeeded: ";
    for (const auto& line : KitLines()) {
        if (line.find("Facebook") != std::string::npos) continue;             // it starts on its own
        // Cuts the registration line back to its fixed part, so the comparison still checks that
        // it is there and in its place.
        lines.push_back(line.rfind(registered, 0) == 0 ? registered : line);  // the device id is random
    }
    EXPECT_EQ(lines, expected);
}

TEST_F(KitBootstrapTest, PerPlatformValuesAreChosenAndTrimmed) {
    PublishingSettings settings;
    settings.general.iosStoreAppId = " 555 ";
    settings.general.applicationIdentifier = "com.example.game";
    // The iOS value comes before the Android one in both groups, with stray spaces and a tab that
    // must not survive the getters.
    settings.analytics.appsFlyer = {"ios-key ", " android-key", false};
    settings.advertisement.levelPlay = {"ios-app\t", "android-app "};
    struct Case {
        RuntimePlatform platform;
        std::string devKey, appKey, storeAppId;
    };
    // The editor gets empty values even though all fields are filled. Android takes the
    // application identifier as its store id, and the desktop shares the iOS values.
    const std::vector<Case> cases{
        {RuntimePlatform::Editor, "", "", ""},
        {RuntimePlatform::Android, "android-key", "android-app", "com.example.game"},
        {RuntimePlatform::IPhone, "ios-key", "ios-app", "555"},
        {RuntimePlatform::Desktop, "ios-key", "ios-app", "555"},
    };
    for (const Case& c : cases) {
        // The getters look at the current platform when called, so one settings object serves all
        // the cases.
        KitPlatform::Set(c.platform);
        EXPECT_EQ(settings.analytics.appsFlyer.DevKey(), c.devKey);
        EXPECT_EQ(settings.advertisement.levelPlay.AppKey(), c.appKey);
        EXPECT_EQ(settings.StoreAppId(), c.storeAppId);
    }
}

TEST_F(KitBootstrapTest, TheShippedSettingsAssetReads) {
    // An empty path drops the test's own file, so Find falls back to the settings shipped with the
    // game.
    PublishingSettings::UseFile({});
    const auto settings = PublishingSettings::Find();
    ASSERT_TRUE(settings.has_value());
    EXPECT_TRUE(settings->UseAnalytics());
    EXPECT_FALSE(settings->general.applicationIdentifier.empty());
    EXPECT_GT(settings->server.reachabilityInterval, 0.0F);
}

TEST_F(KitBootstrapTest, NoKeyOrTokenReachesTheLogOrTheJournals) {
    // Four distinct values, so a failure tells which one got out and, by its setting, from where.
    const std::vector<std::string> secrets{"AF-DEV-KEY-1", "D2D-APP-KEY-2", "LP-APP-KEY-3", "FB-CLIENT-TOKEN-4"};
    WriteSettings({{"Analytics", {{"_appsFlyer", {{"_iosDevKey", secrets[0]}}}, {"_devToDev", {{"_iosAppId", secrets[1]}}}}},
                   {"Advertisement", {{"_levelPlay", {{"_iosAppKey", secrets[2]}}}}},
                   {"Facebook", {{"_clientToken", secrets[3]}}}});
    ASSERT_FALSE(StartKit().Failed());
    std::string everything;
    for (const auto& line : log_.Lines()) everything += line + "\n";
    // Joins the journals to the log, so one search covers both kinds of output.
    for (const char* service : {"appsflyer", "devtodev", "firebase", "facebook"}) everything += JournalText(service);
    // Shows that the key really was read and that the journal notes only its presence. Without
    // this the searches below would also succeed if the settings had never been applied.
    EXPECT_NE(everything.find("dev_key_set\":true"), std::string::npos);
    for (const auto& secret : secrets) EXPECT_EQ(everything.find(secret), std::string::npos) << secret;
}

TEST_F(KitBootstrapTest, TheEditorStartsEverythingButSendsNothing) {
    KitPlatform::Set(RuntimePlatform::Editor);
    WriteSettings({{"General", {{"_iosStoreAppId", "987"}}}, {"Analytics", {{"_appsFlyer", {{"_iosDevKey", "KEY"}}}}}});
    ASSERT_FALSE(StartKit().Failed());
    // The condition never holds, so this simply runs its five frames and gives late writes a
    // chance to happen before the files are looked for.
    RunFramesUntil([] { return false; }, 5);
    // The store id is empty although 987 is set, because the editor is given no platform values.
    EXPECT_TRUE(log_.Contains("[Korvalin] Publishing initialized ()"));
    for (const char* service : {"appsflyer", "devtodev", "firebase", "facebook"}) {
        EXPECT_FALSE(std::filesystem::exists(dataFolder_ / ("analytics-" + std::string(service) + ".jsonl"))) << service;
    }
}

TEST_F(KitBootstrapTest, UnresolvedFirebaseDependenciesLeaveOnlyFirebaseUnstarted) {
    KitPlatform::Set(RuntimePlatform::Android);
    // This goes into the shared service, so it must come before the start, and it is put back
    // right after the start so that later tests find Firebase available.
    FirebaseService::Shared().SetDependencyStatus("UpdateRequired");
    WriteSettings({{"General", {{"_iosStoreAppId", "987"}, {"_applicationIdentifier", "com.example.game"}}}});
    const AsyncResult result = StartKit();
    FirebaseService::Shared().SetDependencyStatus("Available");
    EXPECT_FALSE(result.Failed());
    EXPECT_TRUE(log_.Contains("[Korvalin] Could not resolve all Firebase dependencies: UpdateRequired"));
    // The manager component exists all the same; it just hasn't started. The lines that follow
    // show the rest of the start running to its end.
    EXPECT_FALSE(KorvalinPublishing::TryInstance()->GetObject().GetComponent<FirebaseManager>()->Started());
    EXPECT_TRUE(log_.Contains("[Korvalin] AppsFlyer initiated"));
    EXPECT_TRUE(log_.Contains("[Korvalin] Publishing initialized (com.example.game)"));
}

TEST_F(KitBootstrapTest, FacebookActivatesOnItsOwnAndOnceMoreAfterItsFirstStart) {
    // InitAsync is never called here: creating the object is enough, since the Facebook manager
    // starts with the engine's frames.
    KorvalinPublishing::Create();
    Engine::Get().Step(1.0F / 60.0F);  // the manager starts and asks the service to initialize
    EXPECT_TRUE(log_.Contains("[Korvalin] Initializing Facebook SDK"));
    Engine::Get().Step(1.0F / 60.0F);  // the initialization completes and activates the app
    EXPECT_TRUE(log_.Contains("[Korvalin] Activating Facebook SDK app"));
    Engine::Get().Pause(true);  // that did not count as the run's activation
    Engine::Get().Pause(false);
    int activations = 0;
    for (const auto& line : Journal("facebook")) activations += line["call"] == "activate_app" ? 1 : 0;
    // One activation comes from the completed initialization and the other from resuming after the
    // pause.
    EXPECT_EQ(activations, 2);
}

}  // namespace
}  // namespace ll
