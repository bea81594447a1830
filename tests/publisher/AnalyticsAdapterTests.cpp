/*
 * Checks what each analytics service receives when the game reports one of its moments. A test
 * calls the adapter, then reads back the journals of the three services and the log. The services
 * differ in event names and in whether values are text or typed, so each is checked on its own.
 */
#include "publisher/AnalyticsAdapter.h"

#include "KitFixture.h"
#include "publisher/Analytics.h"

namespace ll {
namespace {

using Json = nlohmann::json;

class AnalyticsAdapterTest : public KitFixture {};

TEST_F(AnalyticsAdapterTest, CharacterSelectSendsSexThenRace) {
    AnalyticsAdapter::LogCharacterSelect(Sex::Female, Race::Asian);

    const auto appsFlyer = Events("appsflyer");
    ASSERT_EQ(appsFlyer.size(), 1U);
    EXPECT_EQ(appsFlyer[0]["name"], "character_select");
    // Json objects keep their keys sorted, so this comparison cannot show the order of the
    // parameters. That is why Firebase's raw journal text is searched below.
    EXPECT_EQ(appsFlyer[0]["values"], (Json{{"race", "Asian"}, {"sex", "Female"}}));

    const auto firebase = Events("firebase");
    ASSERT_EQ(firebase.size(), 1U);
    // The typed services keep the order in which the game gave the parameters.
    EXPECT_NE(JournalText("firebase").find(R"("params":{"sex":"Female","race":"Asian"})"), std::string::npos);
    EXPECT_EQ(Events("devtodev").at(0)["params"], (Json{{"sex", "Female"}, {"race", "Asian"}}));
    EXPECT_TRUE(log_.Contains("[Korvalin] Analytics event triggered: Custom event (character_select)"));
}

TEST_F(AnalyticsAdapterTest, FacadeNamesTheGameMoments) {
    struct Case {
        std::function<void()> report;
        std::string name;
        Json params;
    };
    // Moments without parameters expect Json::object(), because an empty pair of braces would make
    // a null, which is not equal to an empty object.
    const std::vector<Case> cases{
        {[] { AnalyticsAdapter::LogContentView(ContentId::Slots); }, "content_view", {{"content_id", "Slots"}}},
        {[] { AnalyticsAdapter::LogCharacterDeath(DeathType::Mood); }, "character_death", {{"reason", "Mood"}}},
        {[] { AnalyticsAdapter::LogCharacterRevive(); }, "character_revive", Json::object()},
        {[] { AnalyticsAdapter::LogStatsDrop(); }, "stats_drop", Json::object()},
    };
    for (const Case& c : cases) {
        // Removing the journal before each report lets the count of one cover this case alone.
        std::filesystem::remove(dataFolder_ / "analytics-firebase.jsonl");
        c.report();
        const auto events = Events("firebase");
        ASSERT_EQ(events.size(), 1U) << c.name;
        EXPECT_EQ(events[0]["name"], c.name);
        EXPECT_EQ(events[0]["params"], c.params) << c.name;
    }
}

TEST_F(AnalyticsAdapterTest, EditorWritesOnlyTheLogLine) {
    KitPlatform::Set(RuntimePlatform::Editor);
    AnalyticsAdapter::LogHighestJob(4);
    EXPECT_TRUE(log_.Contains("[Korvalin] Analytics event triggered: Level up (4)"));
    // The whole journal is checked, not just its events, so a call of another kind would fail the
    // test too.
    EXPECT_TRUE(Journal("appsflyer").empty());
    EXPECT_TRUE(Journal("firebase").empty());
    EXPECT_TRUE(Journal("devtodev").empty());
}

TEST_F(AnalyticsAdapterTest, HighestJobIsALevelEventPerService) {
    AnalyticsAdapter::LogHighestJob(3);
    AnalyticsAdapter::LogHighestJob(3);  // the same job again is reported again
    const auto appsFlyer = Events("appsflyer");
    ASSERT_EQ(appsFlyer.size(), 2U);
    EXPECT_EQ(appsFlyer[1]["name"], "af_level_achieved");
    EXPECT_EQ(appsFlyer[1]["values"], (Json{{"af_level", "3"}}));
    EXPECT_EQ(Events("firebase").at(0)["params"], (Json{{"level", "3"}}));
    // DevToDev gets a level_up call with a number instead of a named event, so the raw journal
    // line is compared. The other two services get the level as text.
    EXPECT_EQ(Journal("devtodev").at(0), (Json{{"call", "level_up"}, {"level", 3}}));
}

}  // namespace
}  // namespace ll
