/*
 * Presses the ad buttons of the death screen and the life page and checks what the player sees
 * afterwards: captions, icons, a greyed button and the notice for a missing ad. Objects are looked
 * up by their path in the scene, and the ads fixture ends and loads the ads. Long waits are played
 * as frames of sixty seconds, which move the device clock while the game's own time is paused.
 */
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "monetisation/AdsFixture.h"
#include "saves/GameOver.h"
#include "shell/LocalizatedText.h"
#include "shell/TabsController.h"
#include "views/saves/GameOverView.h"

namespace ll {
namespace {

Label* RevivalCount() { return Engine::Get().FindAll<GameOverView>(true).front()->panels.adsLabel; }

class AdButtonsTest : public testing::AdsTest {
protected:
    static Object& At(const char* path) {
        Object* object = Engine::Get().Find(path);
        // Throwing puts the missing path into the test's failure, where a null would crash at the
        // first use.
        if (object == nullptr) throw std::runtime_error(std::string("no object at ") + path);
        return *object;
    }
    static Button& RevivalAdButton() { return *At("GameOverCanvas/Revival/Card/AdButton").GetComponent<Button>(); }
    static Object& WorkPill() { return At("Canvas/Pages/LifePage/Boosts/NoWorkTime"); }
    // The key is compared instead of the shown text, so the check does not depend on the language.
    static std::string WorkCaptionKey() {
        return At("Canvas/Pages/LifePage/Boosts/NoWorkTime/Label").GetComponent<LocalizatedText>()->key;
    }
    static bool Shown(const char* path) { return At(path).ActiveInHierarchy(); }
};

TEST_F(AdButtonsTest, TheRevivalButtonAsksForTheRevivalAdAndGreysOutWithoutAds) {
    Player::SetHealth(0.0F);
    Frames(1);
    GameOver::Instance().ClickReady();
    Frames(3);
    Button& button = RevivalAdButton();
    EXPECT_TRUE(button.interactable);
    button.Click();
    // Set after the click, so that the ad already started still plays to its end.
    service_.FailNextLoads(1'000'000);  // the network has nothing after this one
    FinishAd();
    EXPECT_EQ(AdsController::ResuscitationAds(), 1);
    EXPECT_EQ(RevivalCount()->Text(), "1/4");
    Frames(2);
    EXPECT_FALSE(button.interactable);
    EXPECT_LT(button.GetObject().rect.alpha, 1.0F);
}

TEST_F(AdButtonsTest, TheWorkButtonPointsToTheShopWhileItsAdCoolsDown) {
    TimeController::SetPause(true);  // only the device clock moves here
    Gate().workAdCooldownMinutes = 10.0F;
    EXPECT_EQ(WorkCaptionKey(), "AdSalaryValue1");
    EXPECT_TRUE(Shown("Canvas/Pages/LifePage/Boosts/NoWorkTime/AdIcon"));
    ASSERT_TRUE(Engine::Get().Tap(WorkPill()));
    FinishAd();
    LoadAd();
    EXPECT_TRUE(Player::IsWorkTime());
    // Three minutes outlast the boost of two but not the cooldown of ten, so the pill is back
    // without an ad to offer.
    Frames(3, 60.0F);  // the two minutes of boost run out
    ASSERT_TRUE(WorkPill().ActiveInHierarchy());
    EXPECT_EQ(WorkCaptionKey(), "Go shop");
    EXPECT_TRUE(Shown("Canvas/Pages/LifePage/Boosts/NoWorkTime/ShopIcon"));
    EXPECT_FALSE(Shown("Canvas/Pages/LifePage/Boosts/NoWorkTime/AdIcon"));

    ASSERT_TRUE(Engine::Get().Tap(WorkPill()));
    Frames(30);
    EXPECT_EQ(TabsController::Instance().currentTab, 0) << "the shop tab opens instead of an ad";
    EXPECT_EQ(AdsController::TotalAds(), 1);

    TabsController::Instance().ClickTab(2);
    Frames(30);
    // Eight minutes more make eleven since the ad, which is past the cooldown.
    Frames(8, 60.0F);
    EXPECT_EQ(WorkCaptionKey(), "AdSalaryValue1");
    EXPECT_TRUE(Shown("Canvas/Pages/LifePage/Boosts/NoWorkTime/AdIcon"));
}

class NoAdsNoticeTest : public AdButtonsTest {
protected:
    bool NetworkHasAds() const override { return false; }
};

TEST_F(NoAdsNoticeTest, ARefusedAdShowsTheNoticeForAMoment) {
    EXPECT_FALSE(Shown("AdsCanvas/NoAdsNotice"));
    AdsController::ShowAd(AdSource::Health);
    Frames(20);
    EXPECT_TRUE(Shown("AdsCanvas/NoAdsNotice"));
    // 240 frames are four seconds at sixty frames a second.
    Frames(4 * 60);
    EXPECT_FALSE(Shown("AdsCanvas/NoAdsNotice"));
}

}  // namespace
}  // namespace ll
