/*
 * Checks the consent flow against a local service with scripted answers. Run builds a service and
 * a flow, steps frames until the flow has ended, and keeps the tracking answer and advertising id
 * in the fixture for the test to read. The log lines show which branch was taken, and the tracking
 * answer shows what it decided. An error reported by the service ends the flow normally with
 * tracking off, while an update that can't even be asked for fails the result.
 */
#include "publisher/GoogleConsentFlow.h"

#include "KitFixture.h"

namespace ll {
namespace {

class ConsentFlowTest : public KitFixture {
protected:
    // Runs the flow against our stand-in with these answers; true when it ended without error.
    bool Run(const ConsentAnswers& answers) {
        LocalConsentService service(answers);
        GoogleConsentFlow flow(service);
        AsyncResult result;
        const std::vector<std::string> testDevices{"hashed-test-device"};
        const int id = SequenceOwner().StartSequence(flow.ProcessAsync(testDevices, "ad-id-7", result));
        EXPECT_TRUE(RunFramesUntil([&] { return !SequenceOwner().IsSequenceRunning(id); }, 20));
        tracking_ = flow.TrackingEnabled();
        // The placeholder tells an id that was never set from one that is set but empty.
        advertisingId_ = flow.AdvertisingId().value_or("(none)");
        return !result.Failed();
    }
    std::vector<std::string> UmpLines() const {
        std::vector<std::string> lines;
        // Cuts the length of the prefix off without looking at it, so the log must hold nothing
        // but prefixed lines; a shorter line would make substr throw.
        for (const auto& line : log_.Lines()) lines.push_back(line.substr(std::string("[Korvalin] ").size()));
        return lines;
    }
    bool tracking_ = false;
    std::string advertisingId_;
};

TEST_F(ConsentFlowTest, EveryBranchEndsWithItsLinesAndTrackingAnswer) {
    struct Case {
        const char* name;
        ConsentAnswers answers;
        bool tracking;
        std::vector<std::string> lines;
    };
    const std::string finished = "UMP: Consent flow process finished";
    // Left at its defaults, which describe a player with no form to show and ads allowed.
    ConsentAnswers noForm;
    ConsentAnswers noFormNoAds;
    noFormNoAds.canRequestAds = false;
    ConsentAnswers notRequired;
    notRequired.formAvailable = true;
    ConsentAnswers updateError;
    updateError.updateError = "no network";
    ConsentAnswers loadError;
    loadError.formAvailable = true;
    loadError.formLoadError = "form broken";
    ConsentAnswers showError;
    showError.formAvailable = true;
    showError.consentRequired = true;
    showError.formShowError = "dismissed badly";
    const std::vector<Case> cases{
        {"no form", noForm, true, {"UMP: Consent info updated", "UMP: Consent form not available", finished}},
        {"no form, no ads", noFormNoAds, false, {"UMP: Consent info updated", "UMP: Consent form not available", finished}},
        {"not required",
         notRequired,
         true,
         {"UMP: Consent info updated", "UMP: Consent form available", "UMP: Consent form loaded", "UMP: Consent not required",
          finished}},
        {"update error", updateError, false, {"UMP: Consent info updated error", "no network", finished}},
        {"load error",
         loadError,
         false,
         {"UMP: Consent info updated", "UMP: Consent form available", "UMP: Consent form loaded error", "form broken", finished}},
        {"show error",
         showError,
         false,
         {"UMP: Consent info updated", "UMP: Consent form available", "UMP: Consent form loaded", "UMP: Consent form shown error",
          "dismissed badly", finished}},
    };
    for (const Case& c : cases) {
        // The lines are compared as a whole, so those of the previous case have to go first.
        log_.Clear();
        // Holds for the three error cases too: they log their message, switch tracking off and
        // still reach the finishing line with the advertising id set.
        EXPECT_TRUE(Run(c.answers)) << c.name;
        EXPECT_EQ(tracking_, c.tracking) << c.name;
        EXPECT_EQ(UmpLines(), c.lines) << c.name;
        EXPECT_EQ(advertisingId_, "ad-id-7") << c.name;
    }
}

TEST_F(ConsentFlowTest, AShownFormKeepsTrackingOffUntilTheNextStart) {
    ConsentAnswers required;
    required.formAvailable = true;
    required.consentRequired = true;
    ASSERT_TRUE(Run(required));
    EXPECT_TRUE(log_.Contains("UMP: Consent form shown"));
    EXPECT_FALSE(tracking_);

    log_.Clear();
    // The answers are the same and Run builds a new service and flow, so the different outcome
    // comes from a record kept outside both objects.
    ASSERT_TRUE(Run(required));  // the player went through the form last time
    EXPECT_TRUE(log_.Contains("UMP: Consent not required"));
    EXPECT_TRUE(tracking_);
}

TEST_F(ConsentFlowTest, AnUpdateThatCannotBeAskedIsPassedOn) {
    ConsentAnswers broken;
    // Unlike updateError, which the flow logs and survives, this reaches the caller as a failed
    // result; the flow stops before its finishing line and before the advertising id is set.
    broken.updateFailsAtOnce = true;
    EXPECT_FALSE(Run(broken));
    EXPECT_EQ(UmpLines().front(), "UMP: Failed to update Google Consent information");
    EXPECT_FALSE(log_.Contains("UMP: Consent flow process finished"));
    EXPECT_EQ(advertisingId_, "(none)");
}

}  // namespace
}  // namespace ll
