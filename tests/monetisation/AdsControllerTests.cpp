/*
 * Takes ad requests through the gate, from the call to the reward. ShowAd remembers the source
 * and, when there is an ad to play, stops the clock; once the fixture ends the ad, the clock runs
 * again, the reward is granted, the ad is counted in the store and the completion event is raised.
 * A refusal raises the failure event instead and leaves the life as it was. The fixture records
 * these events so that tests can compare them in order, and LoadAd brings the next ad where a test
 * needs another.
 */
#include <functional>
#include <vector>

#include "catalogue/Availability.h"
#include "catalogue/ItemsController.h"
#include "chance/Roulette.h"
#include "chance/SlotController.h"
#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "monetisation/AdsFixture.h"
#include "saves/GameOver.h"
#include "views/saves/GameOverView.h"

namespace ll {
namespace {

Label* RevivalCount() { return Engine::Get().FindAll<GameOverView>(true).front()->panels.adsLabel; }

using testing::AdsTest;

class AdsControllerTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        hooks_ += AdsController::OnAdCompleted.Join([this](AdSource source) { completed_.push_back(source); });
        hooks_ += AdsController::AdFailed.Join([this](AdSource source) { failed_.push_back(source); });
        hooks_ += AdsController::AdAvailabilityChanged.Join([this] { ++availabilityChanges_; });
    }

    std::vector<AdSource> completed_;
    std::vector<AdSource> failed_;
    int availabilityChanges_ = 0;
    // Declared last and so destroyed first, while the members its handlers write to still exist.
    Subscriptions hooks_;
};

TEST_F(AdsControllerTest, EachSourceGrantsItsOwnReward) {
    struct Case {
        AdSource source;
        std::function<void()> prepare;
        std::function<bool()> rewarded;
    };
    // Taken once for the work case, whose boost must end two minutes later; this holds because
    // watching an ad does not move the clock here.
    const DateTime now = Clock::Now();
    // The cases share one life and build on each other: the parrot case still finds the cat's
    // count at 1, and the roulette case finds the health of 70 that the first one left, 50 + 20.
    const std::vector<Case> cases{
        {AdSource::Health, [] { Player::SetHealth(50.0F); }, [] { return Player::Health() == 70.0F; }},
        {AdSource::Mood, [] { Player::SetMood(40.0F); }, [] { return Player::Mood() == 60.0F; }},
        {AdSource::Work, [] {}, [now] { return Player::WorkTimeExpirationDate() == now.AddMinutes(2); }},
        {AdSource::Cat, [] {}, [] { return AdsController::CatAds() == 1 && AdsController::DogAds() == 0; }},
        {AdSource::Dog, [] {}, [] { return AdsController::DogAds() == 1 && AdsController::ParrotAds() == 0; }},
        {AdSource::Parrot, [] {}, [] { return AdsController::ParrotAds() == 1 && AdsController::CatAds() == 1; }},
        {AdSource::Roulette, [] {}, [] { return Player::Health() == 70.0F; }},  // its table takes it from the event
    };
    int total = 0;
    for (const Case& c : cases) {
        const std::string name(ToString(c.source));
        c.prepare();
        WatchAd(c.source);
        EXPECT_TRUE(c.rewarded()) << name;
        EXPECT_EQ(completed_.back(), c.source) << name;
        EXPECT_EQ(AdsController::LastAdTime(c.source), Clock::Now()) << name;
        // The expected total is raised inside the check, which evaluates it once, so a missed or
        // doubled count shows at the source that caused it.
        EXPECT_EQ(AdsController::TotalAds(), ++total) << name;
        EXPECT_FALSE(ClockStopped()) << name << ": the clock runs again after the ad";
    }
    EXPECT_EQ(prefs->Describe("Save index 0 Ads count Cat"), "1");
    // The space at the end is part of the stored key.
    EXPECT_EQ(prefs->Describe("Save index 0 Ads total count "), "7");
    EXPECT_TRUE(failed_.empty());
}

TEST_F(AdsControllerTest, TheGameAndItsMusicRestWhileTheAdPlays) {
    std::vector<bool> showing;
    hooks_ += AdsController::AdShowing.Join([&showing](bool on) { showing.push_back(on); });
    AdsController::ShowAd(AdSource::Health);
    EXPECT_TRUE(ClockStopped());
    EXPECT_EQ(showing, std::vector<bool>{true});
    FinishAd();
    EXPECT_FALSE(ClockStopped());
    // The outer parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(showing, (std::vector<bool>{true, false}));
    EXPECT_GE(availabilityChanges_, 1) << "a closed ad always re-announces availability";
}

// No network has an ad to give.
class NoFillTest : public AdsControllerTest {
protected:
    bool NetworkHasAds() const override { return false; }
};

TEST_F(NoFillTest, WithoutAnAdNothingIsPausedSavedOrGranted) {
    Player::SetHealth(50.0F);
    // The refusal has to come before the pause and before the time is stored, since no ad will
    // close and start the clock again.
    AdsController::ShowAd(AdSource::Health);
    EXPECT_FALSE(AdsController::IsAdAvailable());
    EXPECT_EQ(failed_, std::vector<AdSource>{AdSource::Health});
    EXPECT_FALSE(ClockStopped());
    EXPECT_EQ(Player::Health(), 50.0F);
    EXPECT_EQ(AdsController::TotalAds(), 0);
    EXPECT_EQ(prefs->Describe("Save index 0 Ads last time Health"), "absent");
}

TEST_F(AdsControllerTest, WithoutTheKitEveryRequestIsRefused) {
    lease_.Reset();
    // Called by hand, so that the gate notices the released kit without waiting for its next poll.
    Gate().CheckCurrentAvailability(false);
    EXPECT_FALSE(AdsController::IsAdAvailable());
    AdsController::ShowAd(AdSource::Cat);
    EXPECT_EQ(failed_, std::vector<AdSource>{AdSource::Cat});
    EXPECT_EQ(AdsController::CatAds(), 0);
}

TEST_F(AdsControllerTest, AnAdThatFailsToShowResumesTheGameAndGrantsNothing) {
    AdsController::ShowAd(AdSource::Mood);
    ASSERT_TRUE(ClockStopped());
    // Raised by hand after the clock has stopped. Nothing else in this test ends the ad, so the
    // failure itself must start the clock again.
    listener_.OnAdShowFailed.Raise("Mood");
    EXPECT_FALSE(ClockStopped());
    EXPECT_TRUE(completed_.empty());
    EXPECT_TRUE(failed_.empty()) << "a failure after the start is not the gate's refusal";
}

TEST_F(AdsControllerTest, ALaterRequestReplacesTheBufferedSource) {
    Player::SetHealth(50.0F);
    Player::SetMood(50.0F);
    AdsController::ShowAd(AdSource::Health);
    AdsController::ShowAd(AdSource::Mood);  // refused by the stand-in, which is busy, but remembered
    // The one ad that plays pays the source remembered last: mood goes from 50 to 70 and health
    // stays at 50.
    FinishAd();
    EXPECT_EQ(Player::Health(), 50.0F);
    EXPECT_EQ(Player::Mood(), 70.0F);
    EXPECT_EQ(completed_, std::vector<AdSource>{AdSource::Mood});
}

TEST_F(NoFillTest, TheAvailabilityIsPolledEverySecondOfRealTime) {
    // Seventy frames at sixty a second are longer than the poll's interval, so the gate has looked
    // and found nothing before the count is taken.
    Frames(70);
    ASSERT_FALSE(AdsController::IsAdAvailable());
    const int before = availabilityChanges_;
    service_.FailNextLoads(0);
    listener_.Load();
    // The ad is there at once, but the gate learns of it at its next look: not within the 30
    // frames below, but within the 30 + 40 that make more than a second.
    service_.Poll(0.0F);
    Frames(30);
    EXPECT_FALSE(AdsController::IsAdAvailable()) << "not yet polled";
    Frames(40);
    EXPECT_TRUE(AdsController::IsAdAvailable());
    EXPECT_EQ(availabilityChanges_, before + 1) << "only a change is announced by the poll";
}

TEST_F(AdsControllerTest, AnAdGatedCatOpensWithTheFourthCatAdAndNotBefore) {
    Item& cat = *ItemsController::Instance().Records().FindItem("Cat1");
    ASSERT_TRUE(cat.ByAds);
    Player::SetMoney(1'000'000);
    for (int i = 0; i < 3; ++i) WatchAd(AdSource::Cat);
    WatchAd(AdSource::Dog);
    WatchAd(AdSource::Parrot);
    // Five ads have been watched but only three for a cat, so the ads for other pets do not count
    // towards it.
    EXPECT_EQ(Availability::Of(cat).why, Availability::Why::Ads);
    WatchAd(AdSource::Cat);
    EXPECT_TRUE(Availability::Of(cat).Usable());
    EXPECT_EQ(Availability::Of(*ItemsController::Instance().Records().FindItem("Dog1")).why, Availability::Why::Ads);
}

TEST_F(AdsControllerTest, TheFourthRevivalAdRevivesAndTheCountersSurviveTheDeath) {
    GameOver& gameOver = GameOver::Instance();
    WatchAd(AdSource::Cat);
    Player::SetHealth(0.0F);
    Frames(1);
    gameOver.ClickReady();
    Frames(3);
    ASSERT_TRUE(gameOver.IsDeathShown());
    // Three of the four ads leave the death on the screen and show 1/4, 2/4 and 3/4; the fourth
    // revives the character and sets the count back to 0.
    for (int watched = 1; watched <= 3; ++watched) {
        WatchAd(AdSource::Resuscitation);
        EXPECT_EQ(AdsController::ResuscitationAds(), watched);
        EXPECT_EQ(RevivalCount()->Text(), std::to_string(watched) + "/4");
        EXPECT_TRUE(gameOver.IsDeathShown());
    }
    WatchAd(AdSource::Resuscitation);
    EXPECT_FALSE(gameOver.IsDeathShown());
    EXPECT_EQ(Player::Health(), 30.0F);
    EXPECT_EQ(AdsController::ResuscitationAds(), 0);
    EXPECT_EQ(prefs->Describe("Save index 0 Ads count Resuscitation"), "0");
    EXPECT_EQ(AdsController::CatAds(), 1) << "a revival keeps the life's other counters";
}

TEST_F(AdsControllerTest, CountersBelongToTheLifeAndAStoredLifeKeepsWhatItHad) {
    WatchAd(AdSource::Dog);
    WatchAd(AdSource::Resuscitation);
    // A life saved before the gate held its counters: the same entries, read as they are.
    prefs->SetInt("Save index 0 Ads count Parrot", 3);
    // The new life gets a save index of its own, so the entries of index 0 stay where they are.
    SaveManager::StartNewGame();
    Engine::Get().LoadScene("Game");
    Frames(1);
    EXPECT_EQ(AdsController::DogAds(), 0) << "a new life starts from nothing";
    EXPECT_EQ(AdsController::ResuscitationAds(), 0);

    // The index is set before the scene loads, because the counters are read for the life that is
    // current then. The parrot's 3 was written straight to the store, so finding it shows that the
    // entries were read.
    SaveManager::SetCurrentSaveIndex(0);
    Engine::Get().LoadScene("Game");
    Frames(1);
    EXPECT_EQ(AdsController::DogAds(), 1);
    EXPECT_EQ(AdsController::ResuscitationAds(), 1);
    EXPECT_EQ(AdsController::ParrotAds(), 3);
}

TEST_F(AdsControllerTest, TheWorkAdCoolsDownAndSendsToTheShopMeanwhile) {
    int shopRequests = 0;
    hooks_ += AdsController::ShopRequested.Join([&shopRequests] { ++shopRequests; });
    Gate().workAdCooldownMinutes = 10.0F;
    ASSERT_TRUE(AdsController::IsWorkAdReady());
    AdsController::ShowWorkAd();
    FinishAd();
    // With the next ad loaded, the refusal below comes from the cooldown and not from a lack of
    // ads.
    LoadAd();
    EXPECT_TRUE(Player::IsWorkTime());
    EXPECT_FALSE(AdsController::IsWorkAdReady());
    AdsController::ShowWorkAd();
    EXPECT_EQ(shopRequests, 1);
    EXPECT_EQ(completed_, std::vector<AdSource>{AdSource::Work}) << "no second ad while cooling down";
    deviceClock->Set(Clock::Now().AddMinutes(10.1));
    EXPECT_TRUE(AdsController::IsWorkAdReady());
}

// A device clock set back five months must neither leave double salary on for those months nor hold the
// work ad back until the old stamp comes round again, whether the game runs or is started again.
TEST_F(AdsControllerTest, AClockSetBackKeepsTheWorkBoostItsMinutesAndTheCooldownItsLength) {
    Gate().workAdCooldownMinutes = 10.0F;
    for (const bool restarted : {false, true}) {
        AdsController::ShowWorkAd();
        FinishAd();
        LoadAd();
        ASSERT_TRUE(Player::IsWorkTime());
        // Seen from the earlier clock, the old stamps lie five months ahead; they must be cut to
        // at most two and ten minutes from the new time.
        deviceClock->Set(Clock::Now().AddMonths(-5));
        if (restarted) {
            Engine::Get().LoadScene("Game");
        }
        Frames(1);
        EXPECT_TRUE(Player::IsWorkTime()) << restarted;
        EXPECT_LE(Player::WorkTimeExpirationDate(), Clock::Now().AddMinutes(AdsController::WorkTimeRewardMinutes)) << restarted;
        EXPECT_LE(AdsController::WorkAdReadyAt(), Clock::Now().AddMinutes(10.0)) << restarted;
        // Past both limits, which also leaves the work ad ready for the second round of the loop.
        deviceClock->Set(Clock::Now().AddMinutes(10.1));
        Frames(1);
        EXPECT_FALSE(Player::IsWorkTime()) << restarted;
        EXPECT_TRUE(AdsController::IsWorkAdReady()) << restarted;
    }
}

TEST_F(AdsControllerTest, ACourseAdCountsAsAMonthAndTheLastOneFinishesTheCourse) {
    Study& study = *ItemsController::Instance().Studies.front();
    ItemsController::SetStudy(&study, true);
    // Two months short of the end: with a startMonth of 12, the first ad takes exp from 10 to 11
    // and the second reaches 12, which finishes the course and sets exp to EXP_MAX.
    study.exp = study.startMonth - 2;
    AdsController::ShowAd(AdSource::Study, &study);
    FinishAd();
    LoadAd();
    EXPECT_EQ(study.exp, study.startMonth - 1);
    EXPECT_EQ(SaveManager::LoadExperience(study.CommonKey()), study.startMonth - 1);
    AdsController::ShowAd(AdSource::Study, &study);
    FinishAd();
    EXPECT_EQ(study.exp, Study::EXP_MAX);
    EXPECT_EQ(ItemsController::CurrentStudy1(), nullptr) << "a finished course leaves its slot";
}

TEST_F(AdsControllerTest, AWorkExperienceAdAddsAMonthToTheNeededJob) {
    Work& job = *ItemsController::Instance().Works.front();
    ItemsController::SetWork(&job, true);
    const int months = job.exp;
    AdsController::ShowWorkExperienceAd(&job);
    FinishAd();
    EXPECT_EQ(job.exp, months + 1);
    // The month has to be stored as well, not just added to the job in play.
    EXPECT_EQ(SaveManager::LoadExperience(job.CommonKey()), months + 1);
    EXPECT_EQ(completed_, std::vector<AdSource>{AdSource::WorkExperience});
}

TEST_F(AdsControllerTest, TheGamesBonusAdsGoThroughTheGateToTheirTables) {
    // Read before the ads, so the check holds whatever the two tables start with.
    const int roulette = Roulette::RouletteBonusValue();
    const int slot = SlotController::SlotBonusValue();
    Roulette::Instance().ClickAd();
    FinishAd();
    LoadAd();
    SlotController::Instance().ClickAd();
    FinishAd();
    EXPECT_EQ(Roulette::RouletteBonusValue(), roulette + Roulette::BonusPerAd);
    EXPECT_EQ(SlotController::SlotBonusValue(), slot + SlotController::BonusPerAd);
    EXPECT_EQ(completed_, (std::vector<AdSource>{AdSource::Roulette, AdSource::Slot}));
}

}  // namespace
}  // namespace ll
