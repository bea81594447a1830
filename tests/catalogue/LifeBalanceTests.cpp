#include <gtest/gtest.h>

#include <random>

#include "app/simulation/PlayerMoves.h"
#include "catalogue/ItemsController.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "foundation/DeathType.h"
#include "foundation/F.h"
#include "foundation/SaveManager.h"
#include "support/GameFixture.h"

namespace ll {
namespace {

// Whole lives played through the game's own operations, a month at a time of real frames. The player
// is a simple sensible one: studies the courses in order, takes the next job as soon as it can be had,
// buys what that job asks for when the money allows it with a reserve, takes the best side job of its
// section, and uses boosts when health or mood run low. Each seed makes a slightly different player:
// when it starts, how low it lets health and mood fall, and how often it forgets to look in a month.
class LifeBalanceTest : public testing::GameSceneTest {
protected:
    struct Life {
        int ageAtTopJob = -1;  // -1: never reached
        int ageAtEnd = 0;
        DeathType death = DeathType::NotDead;
        int64_t highestMoney = 0;
    };

    static ItemsController& Items() { return ItemsController::Instance(); }
    static int Age() { return F::GetYears(Player::DateBirth(), Player::DateCurrent()); }

    // Plays until the top job is taken or the life ends; `act` is what the player does in a month.
    template <class Act>
    Life Play(Act act) {
        Life life;
        const Work* top = Items().Records().FindWork("Work709");
        int lastMonth = -1;
        while (!PlayerMoves::LifeEnded() && ItemsController::CurrentWork() != top) {
            if (Player::DateCurrent().Month() != lastMonth) {
                lastMonth = Player::DateCurrent().Month();
                act();
                life.highestMoney = std::max(life.highestMoney, Player::Money());
            }
            if (ItemsController::CurrentWork() == top) break;  // a victory leaves for the menu at the next frame
            TimeController::SetWarning(false);                 // the player closes the low-health warning
            Frames(1, 5.0F);                                   // ten game days
        }
        if (ItemsController::CurrentWork() == top) life.ageAtTopJob = Age();
        life.ageAtEnd = Age();
        life.death = static_cast<DeathType>(SaveManager::LoadDeathType());
        return life;
    }

    Life PlaySensibly(unsigned seed) {
        std::mt19937 rng(seed);
        const float threshold = std::uniform_real_distribution<float>(55.0F, 80.0F)(rng);
        const float attention = std::uniform_real_distribution<float>(0.7F, 0.95F)(rng);
        // Starts in a different month of the year, so month turns fall on other days.
        Player::SetDateCurrent(Player::DateCurrent().AddDays(std::uniform_int_distribution<int>(0, 364)(rng)));
        Player::SetDateBirth(Player::DateCurrent().AddYears(-18));
        return Play([&] {
            if (std::uniform_real_distribution<float>(0.0F, 1.0F)(rng) > attention) return;
            PlayerMoves::UseBoostsBelow(threshold);
            PlayerMoves::TakeCourses(2);
            PlayerMoves::Climb();
        });
    }
};

TEST_F(LifeBalanceTest, ASensibleLifeReachesTheTopJobBeforeTheMaximumAge) {
    for (const unsigned seed : {1U, 2U, 3U, 4U, 5U}) {
        TearDown();
        SetUp();
        const Life life = PlaySensibly(seed);
        RecordProperty("ageAtTopJobSeed" + std::to_string(seed), life.ageAtTopJob);
        EXPECT_GE(life.ageAtTopJob, 18) << "seed " << seed << " never reached the top job; ended at " << life.ageAtEnd;
        EXPECT_LT(life.ageAtTopJob, Player::MaxAge()) << "seed " << seed;
        EXPECT_EQ(life.death, DeathType::Win) << "seed " << seed;
    }
}

// Courses are not optional: without them the career stops in its first section.
TEST_F(LifeBalanceTest, ALifeWithoutCoursesStallsInTheFirstSection) {
    const Life life = Play([] {
        PlayerMoves::UseBoostsBelow(70.0F);
        PlayerMoves::Climb();
    });
    EXPECT_EQ(life.ageAtTopJob, -1);
    EXPECT_EQ(ItemsController::CurrentWorkSection(), WorkSection::s1);
}

// Nor are the boosts: health and mood only fall by themselves.
TEST_F(LifeBalanceTest, ALifeWithoutBoostsEndsLongBeforeTheTopJob) {
    const Life life = Play([] {
        PlayerMoves::TakeCourses(2);
        PlayerMoves::Climb();
    });
    EXPECT_EQ(life.ageAtTopJob, -1);
    EXPECT_TRUE(life.death == DeathType::Health || life.death == DeathType::Mood) << static_cast<int>(life.death);
    EXPECT_LT(life.ageAtEnd, 40);
}

TEST_F(LifeBalanceTest, ALifeThatDoesNothingDeclinesAndEndsEarly) {
    const int64_t start = Player::Money();
    const Life life = Play([] {});
    EXPECT_TRUE(life.death == DeathType::Health || life.death == DeathType::Mood) << static_cast<int>(life.death);
    EXPECT_LT(life.ageAtEnd, 40);
    EXPECT_EQ(life.highestMoney, start);
    EXPECT_EQ(ItemsController::CurrentWork(), nullptr);
}

}  // namespace
}  // namespace ll
