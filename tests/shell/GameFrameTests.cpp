// The game screen's frame: the status bar wired to the player and the clock, the tab bar's
// changes and notifications, and the sub-tab panels that slide in and out.

#include <gtest/gtest.h>

#include "catalogue/DebuffManager.h"
#include "catalogue/ItemsController.h"
#include "core/Player.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/BackController.h"
#include "shell/SubTab.h"
#include "shell/TabsController.h"
#include "support/GameFixture.h"
#include "views/core/StatusView.h"

namespace ll {
namespace {

// The helpers dereference TryInstance without a check, so they can be used only while the scene's
// controllers exist.
class GameFrameTest : public testing::GameSceneTest {
protected:
    TabsController& Tabs() { return *TabsController::TryInstance(); }
    SubTab& SubTabs() { return *SubTab::TryInstance(); }
    // With at(), an index of -1, which is what current holds when no sub-tab is open, throws
    // instead of reading outside the panels.
    Object& PanelOf(int index) { return *SubTabs().panels.at(static_cast<size_t>(index)).panel; }
};

TEST_F(GameFrameTest, TheStatusBarShowsThePlayerAndTheClock) {
    Player::SetMoney(25'000);
    Player::SetHealth(40.0F);
    // The bar picks up new values when a frame runs, so the labels are read only after one. Health
    // of 40 then shows as "40%" and fills 40 / 100 = 0.4 of its bar.
    Frames(1);
    EXPECT_EQ(Engine::Get().Find("Canvas/StatusBar/Money/Value")->GetComponent<Label>()->Text(), "25K");
    EXPECT_EQ(Engine::Get().Find("Canvas/StatusBar/Vitals/Health/Value")->GetComponent<Label>()->Text(), "40%");
    EXPECT_FLOAT_EQ(Engine::Get().Find("Canvas/StatusBar")->GetComponent<StatusView>()->healthBar->fillAmount, 0.4F);
    EXPECT_EQ(Engine::Get().Find("Canvas/StatusBar/Age/Value")->GetComponent<Label>()->Text(), "18 years");
    EXPECT_FALSE(Engine::Get().Find("Canvas/StatusBar/Date/Year")->GetComponent<Label>()->Text().empty());
}

TEST_F(GameFrameTest, TheVitalsFiguresTakeTheColourOfTheirRatesTrend) {
    const StatusView& view = *Engine::Get().Find("Canvas/StatusBar")->GetComponent<StatusView>();
    const TrendColours& colours = view.trendColours;
    ItemsController::SetItem(ItemsController::Instance().Records().FindItem("Food02"), false);
    struct Case {
        const char* name;
        bool potion;
        int monthsLived;  // a first job is due after ten months
        bool familyUnpaid;
        Color health;
        Color mood;
    };
    // In the third case the potion and a debuff act together. Health keeps the eased colour, but
    // for the mood the debuff outweighs the potion and the figure shows as worsened.
    const Case cases[] = {
        {"a life as usual", false, 0, false, colours.usual, colours.usual},
        {"the potion eases both", true, 0, false, colours.eased, colours.eased},
        {"a debuff worsens the mood the potion eases", true, 10, false, colours.eased, colours.worsened},
        {"an unpaid family worsens the mood", false, 0, true, colours.usual, colours.worsened},
        {"and paid again it is usual", false, 0, false, colours.usual, colours.usual},
    };
    // The cases share one player and run in order, so each pass has to set the potion, the date
    // and the family flag anew. Otherwise the effects of one case would colour the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.potion) {
            Player::AddLifePotion(60);
        } else {
            deviceClock->Advance(2 * 60 * 60);  // any potion has run out
        }
        // Counted from the birth date and not from the current date, so the ten months of the
        // third case do not carry over into the fourth.
        Player::SetDateCurrent(Player::DateBirth().AddYears(18).AddMonths(c.monthsLived));
        DebuffManager::Instance().SetFamilyNoMoneyDebaff(c.familyUnpaid);
        Frames(1);
        EXPECT_EQ(view.healthText->color, c.health);
        EXPECT_EQ(view.moodText->color, c.mood);
    }
}

TEST_F(GameFrameTest, ATabChangeIgnoresTapsUntilItEnds) {
    EXPECT_EQ(Tabs().currentTab, 2);
    Tabs().ClickTab(0);
    EXPECT_TRUE(Tabs().IsTabChanging());
    // This tap comes while the change to tab 0 is still running and must be dropped, not queued:
    // after 40 frames the current tab is 0 and not 4.
    Tabs().ClickTab(4);
    Frames(40);
    EXPECT_FALSE(Tabs().IsTabChanging());
    EXPECT_EQ(Tabs().currentTab, 0);
    EXPECT_TRUE(Tabs().tabs[0].page->ActiveSelf());
    EXPECT_FALSE(Tabs().tabs[2].page->ActiveSelf());
    EXPECT_FLOAT_EQ(Tabs().tabs[0].button->rect.size.x, Tabs().widthActive);
    EXPECT_FLOAT_EQ(Tabs().tabs[2].button->rect.size.x, Tabs().widthInactive);
    EXPECT_FLOAT_EQ(Tabs().tabs[2].label->color.a, 0.0F);
    // The blind has to be off again once the change is over.
    EXPECT_FALSE(Tabs().blind->GetObject().ActiveSelf());
}

TEST_F(GameFrameTest, NotificationsMarkOtherTabsAndTappingClearsThem) {
    // Tab 2 is the one open at the start, so its mark would point to a page the player already
    // sees and must stay hidden.
    TabsController::AddNotification(2);
    EXPECT_FALSE(Tabs().tabs[2].notification->ActiveSelf());
    TabsController::AddNotification(3);
    EXPECT_TRUE(Tabs().tabs[3].notification->ActiveSelf());
    EXPECT_EQ(Tabs().tabs[3].notificationText->Text(), "!");
    Tabs().ClickTab(3);
    // No frame runs after the tap, so the mark and its text have to be cleared by ClickTab itself
    // and not at the end of the tab change.
    EXPECT_FALSE(Tabs().tabs[3].notification->ActiveSelf());
    EXPECT_EQ(Tabs().tabs[3].notificationText->Text(), "0");
}

TEST_F(GameFrameTest, OpeningASubTabClosesWindowsAndSlidesTheOldOneOut) {
    int closed = 0;
    auto joined = BackController::Closing(BackController::Step::Shop).Join([&closed] { ++closed; });
    SubTabs().Show(SubTab::Cars);
    // Show closes the joined windows right away, before any frame has moved the panel.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(SubTabs().isShowing());
    Frames(30);
    EXPECT_EQ(SubTabs().current, SubTab::Cars);
    EXPECT_FLOAT_EQ(SubTabs().panels[SubTab::Cars].content->rect.position.x, 0.0F);

    // With another panel open, Show first slides the old one out, hence isHiding straight after
    // the call. The 30 frames cover both movements, and current names the new sub-tab at the end.
    SubTabs().Show(SubTab::Homes);
    EXPECT_TRUE(SubTabs().isHiding());
    Frames(30);
    EXPECT_FALSE(PanelOf(SubTab::Cars).ActiveSelf());
    EXPECT_TRUE(PanelOf(SubTab::Homes).ActiveSelf());
    EXPECT_EQ(SubTabs().current, SubTab::Homes);

    SubTabs().Hide();
    Frames(30);
    EXPECT_FALSE(SubTabs().isActive());
    // -1 stands for no open sub-tab.
    EXPECT_EQ(SubTabs().current, -1);
}

TEST_F(GameFrameTest, HealthAndMoodShareOnePanelThatStaysIn) {
    SubTabs().Show(SubTab::HealthBoosts);
    Frames(30);
    SubTabs().Show(SubTab::MoodBoosts);
    // Both sub-tabs use the same panel object, so there is nothing to slide out. Hiding it here
    // would take away the very panel that is to be shown.
    EXPECT_FALSE(SubTabs().isHiding());
    Frames(30);
    EXPECT_TRUE(PanelOf(SubTab::MoodBoosts).ActiveSelf());
    EXPECT_EQ(&PanelOf(SubTab::MoodBoosts), &PanelOf(SubTab::HealthBoosts));
    EXPECT_EQ(SubTabs().current, SubTab::MoodBoosts);
    Object& card = *Engine::Get().Find("Canvas/Pages/SubTabs/HealthMoodPanel/Content/Card");
    // Since the panel is shared, the title is what tells the two apart, and exactly one of them
    // may be active.
    EXPECT_TRUE(card.Child("TitleMood")->ActiveSelf());
    EXPECT_FALSE(card.Child("TitleHealth")->ActiveSelf());
}

TEST_F(GameFrameTest, TheCharacterWearsItsHeadForTheStats) {
    Player::SetHealth(10.0F);
    Player::SetMood(10.0F);
    // No frame runs between setting the stats and reading the picture, so the figure has to change
    // its head as soon as health and mood change.
    const Image& figureHead = *Engine::Get().Find("Canvas/Pages/LifePage/Stage/Character/Head")->GetComponent<Image>();
    EXPECT_EQ(figureHead.picture, "art:heads/white_male_young_sicksad");
    EXPECT_EQ(Player::GetHeadBad(), "art:heads/white_male_young_sicksad");
    // Passing true gives the happy head even though both stats are at 10.
    EXPECT_EQ(Player::GetHead(true), "art:heads/white_male_young_happy");
}

}  // namespace
}  // namespace ll
