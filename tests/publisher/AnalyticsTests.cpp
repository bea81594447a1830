/*
 * Checks what one analytics call turns into for each service. The tests call Analytics, then read
 * back the events and journal lines recorded for appsflyer, firebase and devtodev, along with the
 * log. The services can differ in event name, in parameter types and in whether a call becomes an
 * event at all, so they are compared separately. The reward count lives in Prefs, which lets a
 * test start just below a threshold.
 */
#include "publisher/Analytics.h"

#include "KitFixture.h"

namespace ll {
namespace {

using Json = nlohmann::json;

class AnalyticsTest : public KitFixture {
protected:
    std::vector<std::string> Names(const std::string& service) const {
        std::vector<std::string> names;
        for (const auto& event : Events(service)) names.push_back(event["name"]);
        return names;
    }
};

TEST_F(AnalyticsTest, EveryThirtiethRewardOfTheInstallationIsReportedWithThirty) {
    // Starting from 28, the first reward makes 29 and sends only the plain event; the second makes
    // 30 and adds the milestone, which has a different name for appsflyer than for the other two.
    Prefs::SetInt("[Korvalin].Advertisement.RewardedVideo.TotalRewardsReceived", 28);
    Analytics::LogRewardedAdRewardReceived("Health");  // 29th
    EXPECT_EQ(Names("appsflyer"), std::vector<std::string>{"ad_reward"});
    Analytics::LogRewardedAdRewardReceived("Mood");  // 30th
    EXPECT_EQ(Names("appsflyer"), (std::vector<std::string>{"ad_reward", "ad_reward", "af_add_to_cart"}));
    EXPECT_EQ(Names("firebase").back(), "ad_reward_received_30_times");
    EXPECT_EQ(Names("devtodev").back(), "ad_reward_received_30_times");
    EXPECT_TRUE(log_.Contains("[Korvalin] Analytics event triggered: Reward received 30 times"));
    EXPECT_EQ(Prefs::GetInt("[Korvalin].Advertisement.RewardedVideo.TotalRewardsReceived"), 30);

    // 59 + 1 = 60 is the next multiple of thirty, and the event name stays fixed.
    Prefs::SetInt("[Korvalin].Advertisement.RewardedVideo.TotalRewardsReceived", 59);
    Analytics::LogRewardedAdRewardReceived("Cat");  // 60th: still 30, not 60
    EXPECT_EQ(Names("firebase").back(), "ad_reward_received_30_times");
}

TEST_F(AnalyticsTest, AClickReachesFirebaseAsASecondRequest) {
    Analytics::LogRewardedAdRequest("Dog");
    Analytics::LogRewardedAdClicked("Dog");
    // Firebase gets the click under the request's name, so the two can't be told apart there by
    // name; the other services keep ad_clicked.
    EXPECT_EQ(Names("firebase"), (std::vector<std::string>{"ad_request", "ad_request"}));
    EXPECT_EQ(Names("appsflyer"), (std::vector<std::string>{"ad_request", "ad_clicked"}));
    EXPECT_EQ(Names("devtodev"), (std::vector<std::string>{"ad_request", "ad_clicked"}));
    EXPECT_EQ(Events("firebase")[1]["params"], (Json{{"ad_source", "Dog"}}));
}

TEST_F(AnalyticsTest, CustomParametersAreTextForAttributionAndTypedElsewhere) {
    Analytics::Log("purchase", {EventParam("count", int64_t{3}), EventParam("price", 2.5), EventParam("item", "Car")});
    EXPECT_EQ(Events("appsflyer")[0]["values"], (Json{{"count", "3"}, {"price", "2.5"}, {"item", "Car"}}));
    const Json typed{{"count", 3}, {"price", 2.5}, {"item", "Car"}};
    EXPECT_EQ(Events("firebase")[0]["params"], typed);
    EXPECT_EQ(Events("devtodev")[0]["params"], typed);
    // Json comparison treats 3 and 3.0 as equal, so the integer type needs its own check.
    EXPECT_TRUE(Events("firebase")[0]["params"]["count"].is_number_integer());
}

TEST_F(AnalyticsTest, ServicesSpeakTheirOwnTutorialAndReachabilityEvents) {
    Analytics::LogTutorialStart();
    Analytics::LogTutorialStepCompletion(0);
    Analytics::LogTutorialCompletion();
    Analytics::LogNetworkReachability(false);
    EXPECT_EQ(Names("appsflyer"), (std::vector<std::string>{"tutorial_start", "tutorial_step_completion",
                                                            "af_tutorial_completion", "network_reachability"}));
    EXPECT_EQ(Names("firebase"), (std::vector<std::string>{"tutorial_start", "tutorial_step_completion", "tutorial_completed",
                                                           "network_reachability"}));
    EXPECT_EQ(Events("firebase")[3]["params"], (Json{{"is_reachable", "False"}}));
    // Reachability is the first devtodev event although three tutorial calls came before it: those
    // go to the journal as tutorial calls, not as events.
    EXPECT_EQ(Events("devtodev")[0]["params"], (Json{{"is_reachable", false}}));
    std::vector<int> steps;
    for (const auto& line : Journal("devtodev")) {
        if (line["call"] == "tutorial") steps.push_back(line["step"]);
    }
    // Start is sent as -1 and completion as -2. Step 0 is still passed on, with a log line saying
    // that steps should start from 1.
    EXPECT_EQ(steps, (std::vector<int>{-1, 0, -2}));
    EXPECT_TRUE(log_.Contains("[Korvalin] DevToDev. Tutorial steps should start from 1 (0)"));
    EXPECT_TRUE(log_.Contains("[Korvalin] Analytics event triggered: Network reachability (False)"));
}

}  // namespace
}  // namespace ll
