/*
 * Drives the analytics facade, the publishing kit and the reminders purely by their console names,
 * as text in and text out. SetUp registers both sets of entries after the fixture's own set-up,
 * and the kit entries become usable only once StartServices has run and enough frames have passed.
 */
#include "ServicesFixture.h"
#include "engine/Console.h"
#include "publisher/PublisherConsole.h"
#include "services/ServicesConsole.h"
#include "services/ServicesStartup.h"

namespace ll {
namespace {

class ConsoleEntriesTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        RegisterPublisherConsole();
        RegisterServicesConsole();
    }
    std::optional<std::string> Call(const std::string& name, const std::vector<std::string>& args = {}) {
        return Console::Call(name, args);
    }
};

TEST_F(ConsoleEntriesTest, TheFacadeReportsFromTheConsoleAndRejectsUnknownNames) {
    Call("AnalyticsAdapter.LogCharacterSelect", {"Female", "Asian"});
    const auto events = Events("firebase");
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0]["params"], (nlohmann::json{{"sex", "Female"}, {"race", "Asian"}}));
    // An argument outside the known names and a missing argument both end in ConsoleError.
    EXPECT_THROW(Call("AnalyticsAdapter.LogCharacterSelect", {"Female", "Martian"}), ConsoleError);
    EXPECT_THROW(Call("AnalyticsAdapter.LogCharacterDeath", {}), ConsoleError);
    Call("AnalyticsAdapter.LogCharacterDeath", {"Age"});
    EXPECT_EQ(Events("firebase").back()["params"], (nlohmann::json{{"reason", "Age"}}));
}

TEST_F(ConsoleEntriesTest, TheKitsStateAndAnAdCanBeFollowedFrameByFrame) {
    EXPECT_THROW(Call("RewardedVideoListener.Show", {"Health"}), ConsoleError);  // no kit yet
    StartServices(false);
    RunFramesUntil([] { return Console::Get("Initializer.Finished") == "true"; }, 60);
    EXPECT_EQ(Console::Get("KorvalinCommon.AppVersionString"), "1.0 (12)");
    EXPECT_EQ(Console::Get("KorvalinPublishing.Initialized"), "true");
    EXPECT_EQ(Console::Get("RewardedVideoListener.IsAvailable"), "true");
    Call("RewardedVideoListener.Show", {"Health"});
    // The ad does not have to be up when Show returns; one step of a second brings it in.
    Engine::Get().Step(1.0F);
    EXPECT_NE(Console::Get("AdPlaceholder.Remaining"), "none");
    // The wait ends after 600 frames even if the ad is still running, so the state is checked
    // again below.
    RunFramesUntil([] { return Console::Get("AdPlaceholder.Remaining") == "none"; }, 600);
    EXPECT_EQ(Console::Get("AdPlaceholder.Remaining"), "none");
    EXPECT_TRUE(log_.Contains("[Korvalin] Analytics event triggered: Ad reward (Health)"));
    const auto scheduled = Call("PushNotificationsManager.Scheduled");
    ASSERT_TRUE(scheduled.has_value());
    // rfind from position 0 matches only at the start of the text, which leaves the seconds and
    // what follows open.
    EXPECT_EQ(scheduled->rfind("2026-12-23T10:00:", 0), 0U) << *scheduled;
}

}  // namespace
}  // namespace ll
