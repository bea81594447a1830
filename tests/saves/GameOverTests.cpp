/*
 * Ends lives in the running game scene by health, mood, age and the top job, and checks the
 * panels, the clock, the saved death and the ways back. Health or mood at zero is noticed on a
 * following frame; a message may then have to be confirmed with ClickReady before the revival
 * screen opens. From there a life is revived by ads or by the offer, or left for the menu. The
 * tests read the outcome from the save as well as from the view, since both have to agree.
 */
#include <gtest/gtest.h>

#include "foundation/F.h"

#include "catalogue/ItemsController.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "monetisation/AdsController.h"
#include "monetisation/PurchaseManager.h"
#include "saves/GameOver.h"
#include "shell/HealthMoodSwitcher.h"
#include "shell/LocalizatedText.h"
#include "support/GameFixture.h"
#include "views/saves/GameOverView.h"
#include "views/saves/Menu.h"

namespace ll {
namespace {

class GameOverTest : public testing::GameSceneTest {
protected:
    static GameOver& Screen() { return GameOver::Instance(); }
    static GameOverView::Panels& View() { return Engine::Get().FindAll<GameOverView>(true).front()->panels; }
    // False for a missing object and also for one that is active itself under a hidden parent.
    static bool Shown(const Object* object) { return object != nullptr && object->ActiveInHierarchy(); }
    // The saved number: 0 for a life that goes on, 1 for a victory, 2 for health, 3 for mood, 4
    // for age. The function shares its name with the enum; before "::" the compiler ignores
    // functions, so DeathType::Mood still means the enum.
    static int DeathType() { return SaveManager::LoadDeathType(); }
    static bool ClockStopped() { return TimeController::Instance().isStoped(); }
    static Item* ItemByKey(const std::string& key) { return ItemsController::Instance().Records().FindItem(key); }
    static Work* WorkByKey(const std::string& key) { return ItemsController::Instance().Records().FindWork(key); }
    // Dies of health and confirms the message: the revival screen is up.
    static void DieOfHealthAndConfirm() {
        // The frame between the two calls is needed: the death has to be noticed before there is
        // anything to confirm.
        Player::SetHealth(0.0F);
        Frame();
        Screen().ClickReady();
        Frames(3);
    }
};

TEST_F(GameOverTest, FirstDeathShowsTheMessageStopsTheClockAndRecordsTheDeath) {
    Player::SetHealth(0.0F);
    Frame();
    EXPECT_TRUE(Shown(View().messagePanel));
    EXPECT_EQ(View().messageText->key, "Health0");
    EXPECT_FALSE(Shown(View().deathField));
    EXPECT_TRUE(ClockStopped());
    EXPECT_EQ(DeathType(), 2);
    // The subtype may be any of three, so its range is checked and not a fixed value.
    EXPECT_GE(SaveManager::LoadDeathSubtype(), 1);
    EXPECT_LE(SaveManager::LoadDeathSubtype(), 3);

    Screen().ClickReady();
    Frames(3);
    EXPECT_FALSE(Shown(View().messagePanel));
    EXPECT_TRUE(Shown(View().deathField));
    EXPECT_EQ(View().contentPanel->rect.position.x, 0.0F);
    EXPECT_EQ(View().adsLabel->Text(), "0/4");
    EXPECT_EQ(View().switcher->statBuffer, Stat::Health);
    // Two bonuses for the ads and five for the offer: a bonus of 100 makes 200 and 500, put into
    // the game's own number format.
    const std::string byAds = "+" + F::GetString(ItemsController::BonusMoney() * 2);
    const std::string byOffer = "+" + F::GetString(ItemsController::BonusMoney() * 5);
    EXPECT_EQ(View().revivalMoneyByAd->Text(), byAds);
    EXPECT_EQ(View().revivalMoneyByOffer->Text(), byOffer);
    // The text says what the count and both sums are.
    const std::string text = View().revivalText->Text();
    for (const std::string& figure : {std::string("4"), byAds, byOffer}) EXPECT_NE(text.find(figure), std::string::npos) << text;
}

TEST_F(GameOverTest, DeathByMoodSaysSoAndOpensTheMoodSide) {
    Player::SetMood(0.0F);
    Frame();
    EXPECT_EQ(View().messageText->key, "Mood0");
    Screen().ClickReady();
    Frames(3);
    EXPECT_EQ(View().switcher->statBuffer, Stat::Mood);
    // The switcher keeps one group of objects for each stat, and exactly one side may be active.
    EXPECT_TRUE(View().switcher->moodObjects.front()->ActiveSelf());
    EXPECT_FALSE(View().switcher->healthObjects.front()->ActiveSelf());
    EXPECT_EQ(DeathType(), 3);
}

TEST_F(GameOverTest, ASecondDeathChangesNothing) {
    DieOfHealthAndConfirm();
    const int subtype = SaveManager::LoadDeathSubtype();
    // The first death stands: later calls with another cause change neither the saved type and
    // subtype nor the screen.
    for (int i = 0; i < 10; ++i) Screen().Die(DeathType::Mood);
    Frames(3);
    EXPECT_EQ(DeathType(), 2);
    EXPECT_EQ(SaveManager::LoadDeathSubtype(), subtype);
    EXPECT_EQ(Screen().CurrentDeath(), DeathType::Health);
    EXPECT_TRUE(Shown(View().deathField));
}

TEST_F(GameOverTest, OldAgeEndsWithoutRevival) {
    AdsController::SetResuscitationAds(4);  // even enough ads do not bring back an old life
    Screen().Die(DeathType::Age);
    Frames(3);
    EXPECT_TRUE(Shown(View().agePanel));
    EXPECT_FALSE(Shown(View().messagePanel));
    EXPECT_FALSE(Shown(View().deathField));
    EXPECT_EQ(DeathType(), 4);
    // The four ads are neither shown on the label nor used up.
    EXPECT_EQ(View().adsLabel->Text(), "0/4");
    EXPECT_EQ(AdsController::ResuscitationAds(), 4);
}

TEST_F(GameOverTest, ADeathTakesTheWarningAlong) {
    Player::SetHealth(0.0F);  // falls past a quarter and to zero at once
    Frame();
    EXPECT_FALSE(Shown(View().warningPanel));
    Screen().ClickReady();
    Frames(3);
    // A warning holds the clock too. Had one opened along with the death, the clock could still be
    // held after the revival; that it runs shows no hold was left behind.
    Screen().Revival(true);
    EXPECT_FALSE(ClockStopped());
}

TEST_F(GameOverTest, TheFourthAdRevivesWithThirtyAndTwiceTheBonus) {
    AdsController::SetResuscitationAds(3);
    // Low enough that the revival's 30 is added in full: 50 becomes 80, while health goes from 0
    // to 30.
    Player::SetMood(50.0F);
    // Money and bonus are read before the death, so the sum expected below does not rest on values
    // the revival may have changed.
    const int64_t money = Player::Money();
    const int64_t bonus = ItemsController::BonusMoney();
    Player::SetHealth(0.0F);
    Frames(3);
    EXPECT_FALSE(Shown(View().messagePanel));  // an ad was watched already: no message
    EXPECT_TRUE(Shown(View().deathField));
    EXPECT_EQ(View().adsLabel->Text(), "3/4");

    AdsController::SetResuscitationAds(4);  // what the ad gate does after a completed ad
    // This call compares the count with the four needed and revives at once; no frame has to pass
    // before the checks. The count then starts again from 0.
    Screen().UpdateAdsCount();
    EXPECT_EQ(Player::Health(), 30.0F);
    EXPECT_EQ(Player::Mood(), 80.0F);
    EXPECT_EQ(Player::Money(), money + 2 * bonus);
    EXPECT_EQ(AdsController::ResuscitationAds(), 0);
    EXPECT_EQ(DeathType(), 0);
    EXPECT_FALSE(ClockStopped());
    EXPECT_FALSE(Shown(View().deathField));
}

TEST_F(GameOverTest, TheRevivalOfferRevivesWithAHundredAndFiveTimesTheBonus) {
    AdsController::SetResuscitationAds(2);
    const int64_t money = Player::Money();
    const int64_t bonus = ItemsController::BonusMoney();
    DieOfHealthAndConfirm();
    EXPECT_EQ(View().adsLabel->Text(), "2/4");
    Screen().BuyRevival();
    EXPECT_EQ(Player::Health(), Player::MaxHealth());
    EXPECT_EQ(Player::Money(), money + 5 * bonus);
    EXPECT_EQ(DeathType(), 0);
    EXPECT_EQ(AdsController::ResuscitationAds(), 2);  // the ads watched still count at a later death
    EXPECT_FALSE(Shown(View().deathField));
    // The life can end again later.
    Player::SetMood(0.0F);
    Frame();
    // Type 3 gets recorded, so the revival has lifted the rule that a second death changes
    // nothing.
    EXPECT_EQ(DeathType(), 3);
}

TEST_F(GameOverTest, RevivalPutsBackTheBestPossessionsAndJobsEverHeld) {
    // Cloth03 is held first and then replaced by Cloth01. The revival must go by the best ever
    // held and not by what is worn at death.
    ItemsController::SetItem(ItemByKey("Cloth03"), true);
    ItemsController::SetItem(ItemByKey("Cloth01"), true);  // a step down, as after a bankruptcy
    ItemsController::SetItem(ItemByKey("Home02"), true);
    ItemsController::SetWork(WorkByKey("Work101"), true);
    DieOfHealthAndConfirm();
    Screen().Revival(true);
    EXPECT_EQ(ItemsController::CurrentCloth(), ItemByKey("Cloth03"));
    EXPECT_EQ(ItemsController::CurrentHome(), ItemByKey("Home02"));
    EXPECT_EQ(ItemsController::CurrentCar(), nullptr);  // never owned one
    EXPECT_EQ(ItemsController::CurrentWork(), WorkByKey("Work101"));
    // Written through, so a reload keeps them.
    EXPECT_EQ(SaveManager::LoadCurrentIndex("Cloth"), 2);
    EXPECT_EQ(SaveManager::LoadCurrentIndex("Home"), 1);
    EXPECT_EQ(SaveManager::LoadCurrentIndex("Work"), 0);
}

TEST_F(GameOverTest, LeavingTheDeadLifeArchivesIt) {
    DieOfHealthAndConfirm();
    Screen().ClickGoMenu();
    // The life is closed for revival by the click itself, before the fade and the scene change
    // have run.
    EXPECT_FALSE(SaveManager::LoadRevivalable());
    Frames(120);  // through the scene changer's fade
    EXPECT_EQ(Engine::Get().ActiveSceneName(), "Menu");
}

TEST_F(GameOverTest, LeavingSafelyKeepsTheLifeRevivable) {
    DieOfHealthAndConfirm();
    Screen().ClickGoMenuSafe();
    EXPECT_TRUE(SaveManager::LoadRevivalable());
}

TEST_F(GameOverTest, BankruptcyShowsItsNoticeButTheLifeGoesOn) {
    // Unlike a death or a warning, the notice leaves the clock running and records nothing.
    Screen().OnBankrupt();
    EXPECT_TRUE(Shown(View().bankruptPanel));
    EXPECT_FALSE(ClockStopped());
    EXPECT_EQ(DeathType(), 0);
    Screen().ClickBankruptOk();
    EXPECT_FALSE(Shown(View().bankruptPanel));
}

TEST_F(GameOverTest, WarningBelowAQuarterHoldsTheClockUntilClosed) {
    // Starts above the quarter so that the next call crosses it, from 30 to 20. The warning opens
    // within that call, without a frame.
    Player::SetMood(30.0F);
    Player::SetMood(20.0F);
    EXPECT_TRUE(Shown(View().warningPanel));
    EXPECT_EQ(View().warningText->key, "Mood25");
    EXPECT_TRUE(ClockStopped());
    Screen().ClickCloseWarning();
    EXPECT_FALSE(Shown(View().warningPanel));
    EXPECT_FALSE(ClockStopped());
}

TEST_F(GameOverTest, AgeTestMovesTheDatePastTheMaximumAge) {
    GameOver::TestDieAge();
    // Moving the date is not enough: the age has to be worked out anew from it, and the frame then
    // lets the death show.
    TimeController::Instance().RefreshAge();
    Frame();
    EXPECT_EQ(DeathType(), 4);
    EXPECT_TRUE(Shown(View().agePanel));
}

TEST_F(GameOverTest, TakingTheTopJobWinsTheLife) {
    // Victory is recorded within SetWork as type 1, and the life can no longer be revived.
    ItemsController::SetWork(WorkByKey("Work709"), true);
    EXPECT_EQ(DeathType(), 1);
    EXPECT_FALSE(SaveManager::LoadRevivalable());
    EXPECT_GE(SaveManager::LoadDeathSubtype(), 1);
    EXPECT_LE(SaveManager::LoadDeathSubtype(), 3);
    EXPECT_TRUE(TimeController::Instance().IsPaused());
    // The index is a static member, so it outlives the scene change and tells the menu which save
    // to open. The load is still pending because no frame has run since.
    EXPECT_EQ(Menu::needOpenSaveIndexAfterLoad, SaveManager::CurrentSaveIndex());
    EXPECT_TRUE(Engine::Get().SceneLoadPending());
}

TEST_F(GameOverTest, AnyOtherJobIsNoVictory) {
    // The job just below the winning Work709 marks the boundary.
    ItemsController::SetWork(WorkByKey("Work708"), true);
    EXPECT_EQ(DeathType(), 0);
    EXPECT_TRUE(SaveManager::LoadRevivalable());
}

}  // namespace
}  // namespace ll
