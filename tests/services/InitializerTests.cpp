/*
 * Checks the start-up sequence by the log it leaves: the publishing kit first, then messaging,
 * then the reminders. RunStartUp starts the services and runs a fixed number of frames, and LineOf
 * turns a piece of log text into a position that can be compared for order or absence. Settings
 * and platform must be arranged before the start, since the sequence reads them as it goes.
 */
#include "services/Initializer.h"

#include "ServicesFixture.h"
#include "platform/messaging/CloudMessagingService.h"
#include "engine/Object.h"
#include "services/ServicesStartup.h"

namespace ll {
namespace {

class InitializerTest : public ServicesFixture {
protected:
    // Index of the first log line containing `text`, or -1.
    int LineOf(const std::string& text) const {
        // Matches part of a line and returns the first hit, so a text that is logged repeatedly
        // counts by its earliest line.
        const auto& lines = log_.Lines();
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
        }
        return -1;
    }
    void RunStartUp(int frames = 30) {
        StartServices(false);
        // The condition is never true, so all the frames run; this also gives unwanted steps time
        // to show up in the log.
        RunFramesUntil([] { return false; }, frames);
    }
};

TEST_F(InitializerTest, TheKitStartsFirstThenMessagingThenReminders) {
    RunStartUp();
    // An assertion, because the order below means nothing if the sequence has not finished.
    ASSERT_TRUE(Initializer::TryInstance() != nullptr && Initializer::TryInstance()->Finished());
    const std::vector<std::string> order{"[Korvalin] Starting app. Version: 1.0 (12)",
                                         "[Korvalin] Advertisement initialized",
                                         "[Korvalin] Publishing initialized (",
                                         "Initializing managers...",
                                         "Firebase messaging initialized",
                                         "PN: Initialization started",
                                         "PN: Initialized",
                                         "Managers initialized"};
    // Starting at -1 makes a missing first line fail too, as LineOf then gives -1, which is not
    // greater.
    int previous = -1;
    for (const auto& line : order) {
        const int at = LineOf(line);
        EXPECT_GT(at, previous) << line;
        previous = at;
    }
}

TEST_F(InitializerTest, WithTheKitSwitchedOffTheManagersStartAtOnce) {
    // Written before the start. Five frames are enough here because there is no kit to wait for.
    WriteSettings({{"General", {{"_useAnalytics", false}, {"_useAdvertisement", false}}}});
    RunStartUp(5);
    EXPECT_GE(LineOf("Managers initialized"), 0);
    EXPECT_LT(LineOf("Analytics initialized"), 0);
}

TEST_F(InitializerTest, MissingKitSettingsStopTheSequence) {
    PublishingSettings::UseFile(dataFolder_ / "absent.json");
    RunStartUp();
    EXPECT_GE(LineOf("Couldn't find KorvalinSettings instance. Initialization won't continue"), 0);
    EXPECT_LT(LineOf("Initializing managers..."), 0);
    EXPECT_LT(LineOf("Managers initialized"), 0);
    // The log shows that the managers were not started, and this shows that the reminder manager
    // was never set up.
    EXPECT_EQ(PushNotificationsManager::Creator(), nullptr);
}

TEST_F(InitializerTest, UnresolvedMessagingDependenciesAreLoggedAndTheRemindersStillStart) {
    KitPlatform::Set(RuntimePlatform::Android);
    // The service is shared by the whole process, so the status is set back to "Available" after
    // the frames have run; otherwise later tests would inherit it.
    CloudMessagingService::Shared().SetDependencyStatus("MissingPlayServices");
    Object& object = Engine::Get().PersistentRoot().AddChild("Initializer");
    // Kept inactive while the component is added and its manager assigned, so that the initializer
    // does not start with the field still unset.
    object.SetActive(false);
    object.AddComponent<Initializer>()._pushNotificationsManager =
        &object.AddChild("PushNotificationsManager").AddComponent<PushNotificationsManager>();
    object.SetActive(true);
    RunFramesUntil([] { return false; }, 30);
    CloudMessagingService::Shared().SetDependencyStatus("Available");
    EXPECT_GE(LineOf("Couldn't resolve all Firebase dependencies: MissingPlayServices"), 0);
    EXPECT_LT(LineOf("Firebase messaging initialized"), 0);
    EXPECT_GE(LineOf("Managers initialized"), 0);
}

TEST_F(InitializerTest, ASecondInitializerRemovesItselfAndStartsNothing) {
    RunStartUp();
    Object& again = Engine::Get().PersistentRoot().AddChild("Initializer again");
    again.AddComponent<Initializer>();
    // Gives the second initializer the frames it needs to remove itself before the components are
    // counted.
    RunFramesUntil([] { return false; }, 30);
    EXPECT_EQ(Engine::Get().FindAll<Initializer>(true).size(), 1U);
    int starts = 0;
    // Counts every matching line, since LineOf would find only the first and miss a second start.
    for (const auto& line : log_.Lines()) starts += line.find("Starting app") != std::string::npos ? 1 : 0;
    EXPECT_EQ(starts, 1);
}

}  // namespace
}  // namespace ll
