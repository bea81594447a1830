#include <gtest/gtest.h>

#include <random>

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

    static int64_t MonthlyCosts() {
        int64_t upkeep = 0;
        for (const Item* item : {ItemsController::CurrentCloth(), ItemsController::CurrentCar(),
                                 ItemsController::CurrentHome(), ItemsController::CurrentFood(),
                                 ItemsController::CurrentFamily()}) {
            upkeep += ItemsController::CostMonth(item);
        }
        for (const Study* study : {ItemsController::CurrentStudy1(), ItemsController::CurrentStudy2()}) {
            upkeep += ItemsController::CostMonth(study);
        }
        return upkeep;
    }
    // Money the player keeps back: a few months of the costs, with a new monthly cost added.
    static int64_t Reserve(int extraMonthly = 0) { return 3 * (MonthlyCosts() + extraMonthly); }
    // The salaries still cover the month with a new monthly cost added (replacing `replaced`).
    static bool Sustainable(int extraMonthly, int replaced = 0) {
        return ItemsController::SumSalary() >= MonthlyCosts() + extraMonthly - replaced;
    }

    static void UseBoosts(const std::vector<Quick*>& boosts, float value, float threshold) {
        if (value >= threshold) return;
        for (auto it = boosts.rbegin(); it != boosts.rend(); ++it) {
            if (Player::Money() - (*it)->cost >= Reserve()) ItemsController::UseQuick(**it);
        }
    }

    static void TakeCourses() {
        for (Study* study : Items().Studies) {
            if (ItemsController::CurrentStudy1() != nullptr && ItemsController::CurrentStudy2() != nullptr) return;
            if (study->IsComplited() || study == ItemsController::CurrentStudy1() ||
                study == ItemsController::CurrentStudy2()) {
                continue;
            }
            if (study->neededStudy != nullptr && !study->neededStudy->IsComplited()) continue;
            if (Player::Money() < Reserve(study->costMonth) || !Sustainable(study->costMonth)) return;
            ItemsController::SetStudy(study, true);
        }
    }

    // Buys what a job asks for and the character lacks.
    static void Equip(const Requirement& requirement) {
        if (!requirement.hasRequirement) return;
        for (const ItemType type : {ItemType::Cloth, ItemType::Car, ItemType::Home, ItemType::Food, ItemType::Family}) {
            Item* needed = requirement.NeededItem(type);
            if (needed == nullptr || ItemsController::CheckItem(needed, true) || !needed->IsAvailableToBuy()) continue;
            const int replaced = ItemsController::CostMonth(ItemsController::GetCurrentItemByType(type));
            if (Player::Money() - needed->Cost() >= Reserve(needed->costMonth) &&
                (ItemsController::SumSalary() == 0 || Sustainable(needed->costMonth, replaced))) {
                ItemsController::TryBuyItem(needed);
            }
        }
    }

    static void Climb() {
        if (const Work* work = ItemsController::CurrentWork()) Equip(work->requirement);
        Work* next = ItemsController::CurrentWork() != nullptr ? ItemsController::CurrentWork()->nextWork
                                                               : Items().Works.front();
        if (next == nullptr) return;
        Equip(next->requirement);
        if (next->GetIsAffordable()) ItemsController::SetWork(next, true);
        for (auto it = Items().WorksAdditional.rbegin(); it != Items().WorksAdditional.rend(); ++it) {
            Work* side = *it;
            if (side->workSection != ItemsController::CurrentWorkSection()) continue;
            if (side == ItemsController::CurrentWorkAdditional()) break;
            if (side->GetIsAffordable()) {
                ItemsController::SetWork(side, true);
                break;
            }
        }
    }

    static bool Ended() { return SaveManager::LoadDeathType() != static_cast<int>(DeathType::NotDead); }

    // Plays until the top job is taken or the life ends; `act` is what the player does in a month.
    template <class Act>
    Life Play(Act act) {
        Life life;
        const Work* top = Items().Records().FindWork("Work709");
        int lastMonth = -1;
        while (!Ended() && ItemsController::CurrentWork() != top) {
            if (Player::DateCurrent().Month() != lastMonth) {
                lastMonth = Player::DateCurrent().Month();
                act();
                life.highestMoney = std::max(life.highestMoney, Player::Money());
            }
            if (ItemsController::CurrentWork() == top) break;  // a victory leaves for the menu at the next frame
            TimeController::SetWarning(false);  // the player closes the low-health warning
            Frames(1, 5.0F);                    // ten game days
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
            UseBoosts(Items().Healths, Player::Health(), threshold);
            UseBoosts(Items().Moods, Player::Mood(), threshold);
            TakeCourses();
            Climb();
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
        UseBoosts(Items().Healths, Player::Health(), 70.0F);
        UseBoosts(Items().Moods, Player::Mood(), 70.0F);
        Climb();
    });
    EXPECT_EQ(life.ageAtTopJob, -1);
    EXPECT_EQ(ItemsController::CurrentWorkSection(), WorkSection::s1);
}

// Nor are the boosts: health and mood only fall by themselves.
TEST_F(LifeBalanceTest, ALifeWithoutBoostsEndsLongBeforeTheTopJob) {
    const Life life = Play([] {
        TakeCourses();
        Climb();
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
