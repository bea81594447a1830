/*
 * Runs the rating prompt inside the loaded game scene and checks when it appears, what a mark of
 * stars changes and what a rating stores and opens. Open only asks for the prompt: the tests run
 * 70 frames before they look for it. Waiting times are passed by setting the device clock from the
 * date of the last prompt, and saved state is checked by loading the scene again. The link
 * launcher is replaced for each test by one that records the addresses.
 */
#include <gtest/gtest.h>

#include "catalogue/ItemsController.h"
#include "core/TimeController.h"
#include "engine/Log.h"
#include "monetisation/RateUsController.h"
#include "platform/links/LinkOpener.h"
#include "support/GameFixture.h"

namespace ll::testing {
namespace {

class RateUsTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // The launcher captures this fixture, so TearDown has to unset it before the fixture is
        // destroyed.
        LinkOpener::UseLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        LinkOpener::UseLauncher(nullptr);
        GameSceneTest::TearDown();
    }
    static RateUsController& Rate() { return RateUsController::Instance(); }
    void PromptAfterMinutes(double minutes) {
        // Counting from the last prompt, not from the current time, makes the minutes the exact
        // gap between two prompts.
        deviceClock->Set(Rate().LastMessageDate().AddMinutes(minutes));
        Rate().Open();
        Frames(70);
    }
    void Reload() {
        Engine::Get().LoadScene("Game");
        Frames(1);
    }
    std::vector<std::string> opened;
};

TEST_F(RateUsTest, PromptsAreHalfAnHourApartAndAtMostFour) {
    Rate().Open();
    Frames(70);
    ASSERT_TRUE(Rate().IsOpen());
    Rate().ClickLazy();
    PromptAfterMinutes(29);
    EXPECT_FALSE(Rate().IsOpen());
    // The first prompt was shown above, so the loop covers numbers 2 to 4.
    for (int shown = 2; shown <= 4; ++shown) {
        PromptAfterMinutes(30);
        ASSERT_TRUE(Rate().IsOpen()) << "prompt " << shown;
        Rate().ClickLazy();
    }
    EXPECT_EQ(Rate().TryCount(), 4);
    // Three days are far beyond the half hour, so only the limit of four can keep the prompt away.
    PromptAfterMinutes(3 * 24 * 60);
    EXPECT_FALSE(Rate().IsOpen());
    Reload();
    EXPECT_EQ(Rate().TryCount(), 4);
}

TEST_F(RateUsTest, AClockStoppedDuringTheSecondKeepsThePromptAway) {
    Rate().Open();
    TimeController::SetPause(true);
    Frames(70);
    EXPECT_FALSE(Rate().IsOpen());
    // A prompt that never appeared does not use up one of the four.
    EXPECT_EQ(Rate().TryCount(), 0);
}

TEST_F(RateUsTest, AHighMarkIsShownAgainAndRatingSendsToTheStoreOnce) {
    Rate().Open();
    Frames(70);
    Rate().ClickStar(5);
    EXPECT_EQ(Rate().CurrentLook(), RateUsController::Look::Good);
    Rate().ClickLazy();
    Reload();
    PromptAfterMinutes(31);
    ASSERT_TRUE(Rate().IsOpen());
    EXPECT_EQ(Rate().LitStars(), 5);
    EXPECT_EQ(Rate().CurrentLook(), RateUsController::Look::Good);
    Rate().ClickRate();
    ASSERT_EQ(opened.size(), 1U);
    // A search from position 0 backwards matches only at the start, so the address must begin with
    // the store page and may go on after it.
    EXPECT_EQ(opened[0].rfind(RateUsController::StorePage, 0), 0U);
    EXPECT_EQ(Prefs::GetInt(RateUsController::KEY_Rated), 1);
    // The hour has passed the gap and only two prompts were shown, so the stored rating is what
    // keeps this one closed.
    PromptAfterMinutes(60);
    EXPECT_FALSE(Rate().IsOpen());
}

TEST_F(RateUsTest, AnIdentifierWithALineBreakCannotForgeALogLine) {
    LogCapture log;
    Rate().packageIdentifier = "com.game\n[Error] forged";
    Rate().ClickRate();
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    // The line break is expected as two characters, a backslash and an n, which keeps the whole
    // identifier on one line.
    EXPECT_TRUE(log.Contains("com.game\\n[Error] forged"));
}

TEST_F(RateUsTest, ALowMarkThanksAndStaysInTheGame) {
    Rate().Open();
    Frames(70);
    Rate().ClickStar(3);
    EXPECT_EQ(Rate().CurrentLook(), RateUsController::Look::Bad);
    EXPECT_EQ(Rate().TextKey(), "RateTextBad");
    EXPECT_EQ(Prefs::GetInt(RateUsController::KEY_Star), 3);
}

}  // namespace
}  // namespace ll::testing

namespace ll::testing {
namespace {

// The study list asks for a rating once a course from the fourth on is finished.
TEST_F(RateUsTest, TheFourthFinishedCourseAsksForARating) {
    const auto complete = [this](const std::string& key) {
        Study* study = ItemsController::Instance().Records().FindStudy(key);
        ItemsController::SetStudy(study, true);
        ItemsController::CompleteStudy(study);
        Frames(70);
    };
    // The test finishes just two courses before Study04, so the prompt depends on which course is
    // finished, not on reaching four of them.
    complete("Study01");
    complete("Study03");
    EXPECT_EQ(Rate().TryCount(), 0);
    complete("Study04");
    EXPECT_TRUE(Rate().IsOpen());
}

}  // namespace
}  // namespace ll::testing
