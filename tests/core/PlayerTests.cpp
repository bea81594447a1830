/*
 * Exercises the player's health, money, mood, age limit and timed boosts inside a running game
 * scene. The fixture adds a status view with its own labels and bar, the tests change values
 * through Player's static calls, and the results are read back from Player, that view, the saved
 * preferences or the log. A health warning or a death shows up as a stopped TimeController, so a
 * test has to clear an old warning before it looks for a new one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "core/Player.h"
#include "core/TimeController.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/ProductData.h"
#include "foundation/TutorialState.h"
#include "monetisation/PurchaseManager.h"
#include "saves/GameOver.h"
#include "support/GameFixture.h"
#include "views/core/StatusView.h"

namespace ll {
namespace {

// The game scene with a status bar of its own, so that the texts and bars can be read.
class PlayerTest : public testing::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        Object& bar = Engine::Get().ActiveScene()->Root().AddChild("TestStatus");
        view = &bar.AddComponent<StatusView>();
        view->healthText = &bar.AddChild("HealthText").AddComponent<Label>();
        view->moneyText = &bar.AddChild("MoneyText").AddComponent<Label>();
        view->healthBar = &bar.AddChild("HealthBar").AddComponent<Image>();
        view->healthIcon = &bar.AddChild("HealthIcon");
        TimeController::SetWarning(false);
    }
    static bool Warned() { return TimeController::Instance().isStoped(); }
    StatusView* view = nullptr;
};

TEST_F(PlayerTest, WarningOnlyWhenFallingFromAboveAQuarterToBelowIt) {
    struct Case {
        float from, to;
        bool warned;
    };
    // Both sides of the quarter matter: 30 to 25 is not below it yet, 25 to 24 did not start above
    // it, and 24 to 10 was already below.
    const Case cases[] = {{30, 24, true}, {25, 24, false}, {24, 10, false}, {30, 25, false}, {26, 24.9F, true}};
    for (const auto& c : cases) {
        Player::SetHealth(c.from);
        // Clears what the previous case left: after 30 to 24 the clock is still stopped, and 25 to
        // 24 would look like a new warning.
        TimeController::SetWarning(false);
        Player::SetHealth(c.to);
        EXPECT_EQ(Warned(), c.warned) << c.from << " → " << c.to;
    }
}

TEST_F(PlayerTest, PulsationRunsAtOrBelowAQuarterAndStopsAbove) {
    Object& icon = *view->healthIcon;
    Player::SetHealth(24);
    Frames(10);
    EXPECT_GT(icon.rect.scale.x, 1.0F);
    Player::SetHealth(26);
    EXPECT_FLOAT_EQ(icon.rect.scale.x, 1.0F);
    Frames(10);
    EXPECT_FLOAT_EQ(icon.rect.scale.x, 1.0F);
}

TEST_F(PlayerTest, HealthBelowZeroIsClampedReportedAndEndsTheLife) {
    LogCapture log;
    Player::SetHealth(-5);
    EXPECT_EQ(Player::Health(), 0.0F);
    EXPECT_EQ(view->healthText->Text(), "0%");
    EXPECT_EQ(prefs->Describe("Save index 0 Health"), "0");
    EXPECT_TRUE(log.Contains("stats_drop"));
    EXPECT_EQ(SaveManager::LoadDeathType(), static_cast<int>(DeathType::Health));
    EXPECT_TRUE(TimeController::Instance().isStoped());
}

TEST_F(PlayerTest, HealthTextRoundsUpBelowOneAndDownAbove) {
    // Rounding 0.4 down would show 0%, the text of a player whose life has ended. 99.9 goes down
    // to 99%, while the bar keeps the fraction 0.999.
    Player::SetHealth(0.4F);
    EXPECT_EQ(view->healthText->Text(), "1%");
    Player::SetHealth(99.9F);
    EXPECT_EQ(view->healthText->Text(), "99%");
    EXPECT_NEAR(view->healthBar->fillAmount, 0.999F, 1e-5);
}

TEST_F(PlayerTest, AnActiveTutorialStepHoldsHealthStill) {
    int raised = 0;
    auto joined = Player::HealthChanged.Join([&] { ++raised; });
    Player::SetHealth(50);
    raised = 0;
    TutorialState::SetActive(true);
    Player::AddHealth(20);
    EXPECT_EQ(Player::Health(), 50.0F);
    EXPECT_EQ(raised, 0);
}

TEST_F(PlayerTest, MoneyIsNeitherClampedNorRefusedAndShowsCompact) {
    Player::SetMoney(-20000);
    EXPECT_EQ(Player::Money(), -20000);
    EXPECT_EQ(view->moneyText->Text(), "-20K");
    EXPECT_EQ(prefs->Describe("Save index 0 Money"), "-20000");
}

TEST_F(PlayerTest, CountersAtTheEndOfTheirRangeStayThere) {
    constexpr int64_t kMostMoney = std::numeric_limits<int64_t>::max();
    constexpr int64_t kLeastMoney = std::numeric_limits<int64_t>::min();
    // Each row runs a step and reads one counter as int64_t, so money and the age limit share a
    // table. Adding 1000 at 5 below the top would overflow and must stop at the limit; 90 years
    // plus the largest int must end at InfiniteAge.
    const struct {
        const char* what;
        std::function<void()> step;
        std::function<int64_t()> read;
        int64_t expected;
    } cases[] = {
        {"a gain at the most money",
         [] {
             Player::SetMoney(kMostMoney - 5);
             Player::AddMoney(1000);
         },
         Player::Money, kMostMoney},
        {"a cost at the least money",
         [] {
             Player::SetMoney(kLeastMoney + 5);
             Player::AddMoney(-1000);
         },
         Player::Money, kLeastMoney},
        {"years added past the most",
         [] {
             Player::SetMaxAge(90);
             Player::AddMaxYear(std::numeric_limits<int>::max());
         },
         Player::MaxAge, Player::InfiniteAge},
        {"an age limit below zero", [] { Player::SetMaxAge(std::numeric_limits<int>::min()); }, Player::MaxAge, 0},
    };
    for (const auto& c : cases) {
        c.step();
        EXPECT_EQ(c.read(), c.expected) << c.what;
    }
}

TEST_F(PlayerTest, BoostsExtendTimeStillLeftAndEndOnTheDeviceClock) {
    int changes = 0;
    auto joined = Player::LifePotionStatusChanged.Join([&] { ++changes; });
    Player::AddLifePotion(10);
    EXPECT_TRUE(Player::IsLifePotion());
    EXPECT_EQ(changes, 1);
    // The new hour is added to the ten minutes left, giving 70 from now. The extension raises no
    // event: the count goes from 1 to 2 when the boost ends.
    Player::AddLifePotion(60);
    EXPECT_EQ(Player::LifePotionExpirationDate(), deviceClock->Now().AddMinutes(70));
    deviceClock->Advance(71 * 60);
    Frames(1);
    EXPECT_FALSE(Player::IsLifePotion());
    EXPECT_EQ(changes, 2) << "the end is announced in the first frame after it";
    Player::AddLifePotion(60);
    EXPECT_EQ(Player::LifePotionExpirationDate(), deviceClock->Now().AddMinutes(60));
}

TEST_F(PlayerTest, TimeLeftFormats) {
    // The largest unit picks the format: 49.5 hours is 2 days, 1 hour and 30 minutes without
    // seconds, 90.5 minutes is hours, minutes and seconds, and below a minute the bare seconds are
    // left.
    EXPECT_EQ(Player::TimeLeftText(TimeSpan::FromHours(49.5)), "02:01:30");
    EXPECT_EQ(Player::TimeLeftText(TimeSpan::FromMinutes(90.5)), "01:30:30");
    EXPECT_EQ(Player::TimeLeftText(TimeSpan::FromSeconds(125)), "02:05");
    EXPECT_EQ(Player::TimeLeftText(TimeSpan::FromSeconds(42)), "42");
}

TEST_F(PlayerTest, MonthTickAddsTheMonthlyAmounts) {
    Player& player = Player::Instance();
    player.healthPerMonth = -2;
    player.moodPerMonth = -3;
    Player::SetHealth(80);
    Player::SetMood(80);
    TimeController::MonthChanged.Raise();  // as the clock turns a month
    EXPECT_FLOAT_EQ(Player::Health(), 78);
    EXPECT_FLOAT_EQ(Player::Mood(), 77);
}

TEST_F(PlayerTest, APremiumOfferAppliesItsFlagsInOrder) {
    LogCapture log;
    ProductData bundle;
    bundle.Key = "bundle_big";
    bundle.IsAge = true;
    bundle.AgeBonus = 10;
    bundle.IsMoney = true;
    bundle.MoneyValue = 5000;
    bundle.IsSalary = true;
    bundle.SalaryTime = 30;
    PurchaseManager::OnPurchaseCompleted.Raise(bundle);
    EXPECT_TRUE(log.Contains("Will apply effect by product: bundle_big"));
    // The ten bonus years come on top of a limit of 90, and the 5000 on top of a starting 1000.
    // The bundle sets nothing for the life potion, so that boost must stay off.
    EXPECT_EQ(Player::MaxAge(), 100);
    EXPECT_EQ(Player::Money(), 6000);
    EXPECT_TRUE(Player::IsWorkTime());
    EXPECT_FALSE(Player::IsLifePotion());
}

TEST_F(PlayerTest, CheckStatAndTutorialMoney) {
    Player::SetMoney(100);
    EXPECT_FALSE(Player::CheckStat(Stat::Money, 101));
    // The two calls do not add up: 100 becomes 4000, and the second call leaves 4000 as it is.
    Player::TutorCarMoney();
    EXPECT_EQ(Player::Money(), 4000);
    Player::TutorFamilyMoney();
    EXPECT_EQ(Player::Money(), 4000);
}

TEST_F(PlayerTest, ANameThatSpellsADictionaryKeyShowsAsTyped) {
    SaveManager::SavePlayerName("Slot 21");
    // Loading the scene again makes the name come from the saves. The text is also a localization
    // key, and must not be translated on the way.
    Engine::Get().LoadScene("Game");
    Frames(1);
    EXPECT_EQ(Player::PlayerName(), "Slot 21");
}

}  // namespace
}  // namespace ll
