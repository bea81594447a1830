/*
 * Checks how jobs, courses, belongings and quick boosts change the player's money, experience and
 * saved state, mostly by driving ItemsController one MonthTick at a time. The tests write their
 * own salaries and costs into catalogue entries, equip those entries through SetWork, SetStudy or
 * SetItem, and fix the balance just before the tick so that the result can be worked out by hand.
 * The player, the controller and the switches are reached through static members, so a test has to
 * set the values it counts on. MonthTest adds a ready-made household whose upkeep splits into a
 * basic part and a family part.
 */
#include <gtest/gtest.h>

#include <limits>

#include "support/LatestMessage.h"
#include "CatalogueFixture.h"
#include "engine/Log.h"
#include "foundation/LocalizationController.h"
#include "foundation/RunSwitches.h"
#include "foundation/SaveManager.h"
#include "platform/PreferencesStore.h"
#include "saves/GameOver.h"
#include "shell/Settings.h"
#include "views/phone/MessageController.h"

namespace ll {
namespace {

class WorkTest : public testing::CatalogueTest {
protected:
    // Writes into the catalogue's own entry and returns it, so a second call with the same key
    // changes the salary of a job already held. Side jobs such as Work511 are prepared here too,
    // despite the name.
    Work& Main(const std::string& key, int salary) {
        Work& work = PlainWork(key);
        work.salary = salary;
        return work;
    }
};

// With the boost running, a salary of 1,000 pays 2,000 while it is the only job. Once Work511
// joins, the main job falls back to its plain 1,000 and the side job's 300 pays 600. Experience
// grows by one per tick for each job held, hence 2 for the main job and 1 for the later one.
TEST_F(WorkTest, TheWorkTimeBoostDoublesTheMainSalaryOnlyWithoutASideJob) {
    Player::AddWorkTime(60);
    ItemsController::SetWork(&Main("Work501", 1'000), true);
    Player::SetMoney(0);
    ItemsController::MonthTick();
    EXPECT_EQ(Player::Money(), 2'000);

    ItemsController::SetWork(&Main("Work511", 300), true);
    Player::SetMoney(0);
    ItemsController::MonthTick();
    EXPECT_EQ(Player::Money(), 1'000 + 600);
    EXPECT_EQ(WorkOf("Work501").exp, 2);
    EXPECT_EQ(prefs->Describe("Save index 0 Experience Work511"), "1");
}

// MonthTick settles the job before it takes the car away, so a job that needs the car survives the
// month of the loss. The next tick finds the requirement unmet and drops the job. Changing that
// order would cost the player the job a month earlier.
TEST_F(WorkTest, AJobOutlivesTheMonthItsCarIsLostAndGoesAtTheNext) {
    Item& car = ItemOf("Car02");
    car.costMonth = 100;
    Work& job = Main("Work204", 0);
    job.requirement.hasRequirement = true;
    job.requirement.neededCar = &car;
    ItemsController::SetItem(&car, true);
    ItemsController::SetWork(&job, true);
    // Clears what taking the car and the job may have shown, so the text compared after the first
    // tick can't be left over from the setup.
    MessageController::ShowMessage("", false);
    int workChanges = 0;
    // Joined after the job was taken, so the count covers just the changes made by the two ticks.
    const auto joined = ItemsController::WorkChanged.Join([&] { ++workChanges; });

    Player::SetMoney(50);  // bankrupt: the car goes, after the job was settled
    ItemsController::MonthTick();
    EXPECT_EQ(ItemsController::CurrentCar(), nullptr);
    EXPECT_EQ(ItemsController::CurrentWork(), &job);
    EXPECT_NE(MessageController::Text(), LocalizationController::GetText("WorkNoReq2"));

    ItemsController::MonthTick();
    EXPECT_EQ(ItemsController::CurrentWork(), nullptr);
    EXPECT_EQ(workChanges, 1);
    EXPECT_EQ(prefs->Describe("Save index 0 Current index Work"), "-1");
}

// A main job and a side job can be held together only within one section. Taking side job Work512
// while Work202 is the main job therefore switches back to Work503, the better of the two s5 jobs
// held before. Taking Work611 leaves no main job, because nothing in s6 was held. In the other
// direction, a main job of the same section keeps the side job, and one of another section removes
// it.
TEST_F(WorkTest, ASideJobOfAnotherSectionBringsBackTheBestMainJobHeldThere) {
    ItemsController::SetWork(&Main("Work502", 0), true);
    ItemsController::SetWork(&Main("Work503", 0), true);
    ItemsController::SetWork(&Main("Work202", 0), true);
    EXPECT_EQ(ItemsController::CurrentWorkSection(), WorkSection::s2);

    ItemsController::SetWork(&Main("Work512", 0), true);
    EXPECT_EQ(ItemsController::CurrentWork(), &WorkOf("Work503"));
    EXPECT_EQ(ItemsController::CurrentWorkAdditional(), &WorkOf("Work512"));

    ItemsController::SetWork(&Main("Work611", 0), true);
    EXPECT_EQ(ItemsController::CurrentWork(), nullptr) << "no s6 job was ever held";
    EXPECT_EQ(ItemsController::BestCurrentWorkSection(), WorkSection::s6);

    ItemsController::SetWork(&Main("Work601", 0), true);
    EXPECT_EQ(ItemsController::CurrentWorkAdditional(), &WorkOf("Work611")) << "same section: kept";
    ItemsController::SetWork(&Main("Work701", 0), true);
    EXPECT_EQ(ItemsController::CurrentWorkAdditional(), nullptr);
    EXPECT_EQ(Items().GetMaximumWorkOfSectionWithExp(WorkSection::s5), &WorkOf("Work503"));
    EXPECT_EQ(Items().GetMaximumWorkOfSectionWithExp(WorkSection::s3), nullptr);
    EXPECT_EQ(Items().GetMaximumWorkOfSectionWithExp(WorkSection::sF), nullptr);
    EXPECT_EQ(Items().GetLastReachedWorkIndex(false), 36);
    EXPECT_EQ(Items().GetLastReachedWorkIndex(true), 9);
}

// The best power is a running maximum: moving on to Work102 leaves it at the power of Work305.
// Experience reads 0 right after the job is taken, before any month has passed.
TEST_F(WorkTest, TakingAJobTheFirstTimeStartsItsExperienceAndRaisesTheBestPower) {
    Work& job = Main("Work305", 0);
    ItemsController::SetWork(&job, true);
    EXPECT_EQ(job.exp, 0);
    EXPECT_EQ(Items().WorkMaxPower(), job.power);
    EXPECT_EQ(MessageController::Text(), LocalizationController::GetText("TextGetWork305"));
    ItemsController::SetWork(&Main("Work102", 0), true);
    EXPECT_EQ(Items().WorkMaxPower(), job.power) << "the best job ever held";
}

// HIGHEST_JOB has no save index in its key and outlives a new game. It holds one less than the
// level in the log line, 3 for level 4. In the second game Work102 lies below the record and logs
// nothing, while Work104 equals it and is logged again without changing the stored value.
TEST_F(WorkTest, TheHighestJobBelongsToTheDeviceAndReachingItAgainIsReportedAgain) {
    LogCapture log;
    ItemsController::SetWork(&Main("Work104", 0), true);
    EXPECT_EQ(Prefs::GetInt("HIGHEST_JOB"), 3);
    EXPECT_TRUE(log.Contains("Level up (4)"));

    SaveManager::StartNewGame();
    Engine::Get().LoadScene("Game");
    Frames(1);
    // Without this the line logged by the first game would still be found, and the check that
    // Work102 reports nothing would fail.
    log.Clear();
    ItemsController::SetWork(&Main("Work102", 0), true);
    EXPECT_FALSE(log.Contains("Level up"));
    ItemsController::SetWork(&Main("Work104", 0), true);
    EXPECT_TRUE(log.Contains("Level up (4)"));
    EXPECT_EQ(Prefs::GetInt("HIGHEST_JOB"), 3);
}

class MonthTest : public WorkTest {
protected:
    // Two courses of 200, a cloth of 50 and a food of 100: a basic upkeep of 550; a family of 100.
    void Equip() {
        StudyOf("Study02").costMonth = 200;
        StudyOf("Study04").costMonth = 200;
        ItemsController::SetStudy(&StudyOf("Study02"), true);
        ItemsController::SetStudy(&StudyOf("Study04"), true);
        ItemOf("Cloth02").costMonth = 50;
        ItemOf("Food03").costMonth = 100;
        ItemOf("Family01").costMonth = 100;
        ItemsController::SetItem(&ItemOf("Cloth02"), true);
        ItemsController::SetItem(&ItemOf("Food03"), true);
        ItemsController::SetItem(&ItemOf("Family01"), true);
    }
};

// The basic upkeep is all or nothing: 500 is short of 550, so both courses, the cloth and the food
// go and none of the 550 is charged. The family is settled afterwards from the untouched balance,
// 500 - 100 = 400.
TEST_F(MonthTest, MoneyShortOfTheBasicUpkeepDropsEverythingBasicButStillPaysTheFamily) {
    Equip();
    Player::SetMoney(500);
    ItemsController::MonthTick();
    EXPECT_EQ(ItemsController::CurrentStudy1(), nullptr);
    EXPECT_EQ(ItemsController::CurrentStudy2(), nullptr);
    EXPECT_EQ(ItemsController::CurrentCloth(), nullptr);
    EXPECT_EQ(ItemsController::CurrentFood(), nullptr);
    EXPECT_EQ(ItemsController::CurrentFamily(), &ItemOf("Family01"));
    EXPECT_EQ(Player::Money(), 400);
    EXPECT_EQ(StudyOf("Study02").exp, 0) << "a dropped course keeps its months";
}

// The shortage test is strict, so exactly 550 pays the whole basic upkeep and leaves 0. The
// family's 100 then can't be met, yet the family stays and the balance doesn't go negative.
TEST_F(MonthTest, MoneyEqualToTheBasicUpkeepPaysItAll) {
    Equip();
    Player::SetMoney(550);
    ItemsController::MonthTick();
    EXPECT_EQ(ItemsController::CurrentCloth(), &ItemOf("Cloth02"));
    EXPECT_EQ(ItemsController::CurrentStudy2(), &StudyOf("Study04"));
    EXPECT_EQ(StudyOf("Study02").exp, 1);
    EXPECT_EQ(Player::Money(), 0);
    EXPECT_EQ(ItemsController::CurrentFamily(), &ItemOf("Family01")) << "unpaid family stays";
}

// The two courses finish by different routes. Study03 stands at 11 of 12 months, so this tick
// charges 100, reaches 12 and marks it finished, which also frees the slot. Study05 has all its
// months before the tick, so it finishes without a charge and the balance stays at 900.
TEST_F(MonthTest, ACourseFinishesInItsLastPaidMonthOrAtOnceWhenAlreadyDone) {
    Study& course = StudyOf("Study03");
    course.startMonth = 12;
    course.costMonth = 100;
    ItemsController::SetStudy(&course, true);
    // Set after SetStudy, because taking a course starts its count.
    course.exp = 11;
    Player::SetMoney(1'000);
    ItemsController::MonthTick();
    EXPECT_EQ(course.exp, Study::EXP_MAX);
    EXPECT_EQ(Player::Money(), 900);
    EXPECT_EQ(ItemsController::CurrentStudy1(), nullptr);

    Study& done = StudyOf("Study05");
    ItemsController::SetStudy(&done, true);
    done.exp = done.startMonth;  // an ad added the last month
    ItemsController::MonthTick();
    EXPECT_EQ(done.exp, Study::EXP_MAX);
    EXPECT_EQ(Player::Money(), 900);
}

// Taking Study01 twice fills one slot and raises one event. Study02 fills the second slot, and
// Study03 is refused, which leaves its experience at -1, the value of a course never started. The
// stored index counts from zero, so Study02 is saved as 1. The premium course needs no slot: it
// completes although both are taken.
TEST_F(MonthTest, CoursesTakeTwoSlotsAndThePremiumCourseFinishesAtOnce) {
    int changes = 0;
    const auto joined = ItemsController::StudyChanged.Join([&] { ++changes; });
    ItemsController::SetStudy(&StudyOf("Study01"), true);
    ItemsController::SetStudy(&StudyOf("Study01"), true);
    ItemsController::SetStudy(&StudyOf("Study02"), true);
    ItemsController::SetStudy(&StudyOf("Study03"), true);
    EXPECT_EQ(ItemsController::CurrentStudy1(), &StudyOf("Study01"));
    EXPECT_EQ(ItemsController::CurrentStudy2(), &StudyOf("Study02"));
    EXPECT_EQ(StudyOf("Study03").exp, -1);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(prefs->Describe("Save index 0 Current index Study2"), "1");

    ItemsController::SetStudy(Items().StudyPremium, true);
    EXPECT_TRUE(Items().StudyPremium->IsComplited());
    EXPECT_EQ(prefs->Describe("Save index 0 Experience StudyPremium01"), "999");
}

TEST_F(MonthTest, WithoutAProperJobAfterAThousandDaysThePlayerIsToldToWork) {
    const std::string needWork = LocalizationController::GetText("Need work");
    // A missing text would make the comparisons below meaningless, so the test stops here.
    ASSERT_FALSE(needWork.empty());
    // The limit is exclusive: 1,000 days after the eighteenth birthday is still quiet, and day
    // 1,001 brings the message.
    Player::SetDateCurrent(Player::DateBirth().AddYears(18).AddDays(1000));
    ItemsController::MonthTick();
    EXPECT_NE(testing::LatestMessage(), needWork);
    Player::SetDateCurrent(Player::DateBirth().AddYears(18).AddDays(1001));
    ItemsController::MonthTick();
    EXPECT_EQ(testing::LatestMessage(), needWork);

    ItemsController::SetWork(&Main("Work101", 0), true);
    ItemsController::MonthTick();
    EXPECT_NE(testing::LatestMessage(), needWork) << "the couch line is never for one at work, even the first job";
}

// The product is far beyond 64 bits, so it has to be capped before it becomes an integer. The cap
// is 2^50 hundreds, and the revival money is five times the bonus, which still fits in int64_t.
TEST_F(WorkTest, BonusMoneyOfTheLargestSalaryAndFactorStopsAtItsCeiling) {
    Work& job = Main("Work301", std::numeric_limits<int>::max());
    job.rewardAd = 1e30F;
    ItemsController::SetWork(&job, true);
    EXPECT_EQ(ItemsController::BonusMoney(), (int64_t{1} << 50) * 100);
    EXPECT_EQ(GameOver::GetRevivalMoney(false), (int64_t{1} << 50) * 500);
}

TEST_F(WorkTest, BonusMoneyIsTheBestSalariesTimesTheFactorInHundredsHalvesToEven) {
    struct Case {
        int best;
        float rewardAd;
        int64_t bonus;
    };
    // The bonus is rounded in whole hundreds, with halves going to the even hundred: 1,250 is 12.5
    // hundreds and gives 12, while 1,350 is 13.5 and gives 14. The row with 300 shows the lower
    // limit of 500. Keep 1,550 last, since the checks after the loop build on the salary it leaves
    // in Work301.
    const Case cases[] = {{3'000, 1.5F, 4'500}, {1'250, 1.0F, 1'200}, {1'350, 1.0F, 1'400},
                          {300, 1.0F, 500},     {1'450, 1.0F, 1'400}, {1'550, 1.0F, 1'600}};
    for (const auto& c : cases) {
        Work& job = Main("Work301", c.best);
        job.rewardAd = c.rewardAd;
        ItemsController::SetWork(&job, true);
        EXPECT_EQ(ItemsController::BonusMoney(), c.bonus) << c.best << " x " << c.rewardAd;
    }
    // The best salaries count even when no job is held now, with the factor 1.
    ItemsController::SetWork(&Main("Work111", 250), true);
    // Side job Work111 belongs to a section where no main job was held, so Work301 is given up and
    // only 250 is being earned.
    EXPECT_EQ(ItemsController::SumSalary(), 250);
    EXPECT_EQ(ItemsController::BonusMoney(), 1'600 + 200) << "1,550 + 250 from the side job; no main job now";
}

// Each refusal is set up so that one condition alone can cause it: first no job, then one tenth of
// a day missing from the 30-day cooldown, then 99 money against a cost of 100. Both limits are
// inclusive, so the boost works at exactly 30 days and at exactly 100.
TEST_F(WorkTest, QuickBoostsNeedTheJobTheMoneyAndTheCooldown) {
    Quick& boost = QuickOf("Health02");
    boost.effectLevels = {{"low", 0, 10.257F}, {"high", 5, 20.0F}};
    boost.cost = 100;
    boost.cooldown = 30;
    boost.minWork = 3;
    Player::SetHealth(50);
    Player::SetMoney(1'000);
    EXPECT_FALSE(ItemsController::UseQuick(boost)) << "no job";

    Work& job = Main("Work104", 0);  // power 4
    ItemsController::SetWork(&job, true);
    // Power 4 reaches the level that starts at 0 but not the one at 5. The value is cut to two
    // decimals, not rounded, as 10.257 would round to 10.26.
    EXPECT_FLOAT_EQ(boost.GetEffectValue(), 10.25F);
    ASSERT_TRUE(ItemsController::UseQuick(boost));
    EXPECT_FLOAT_EQ(Player::Health(), 60.25F);
    EXPECT_EQ(Player::Money(), 900);
    EXPECT_EQ(boost.dateLastUse, Player::DateCurrent());
    EXPECT_EQ(prefs->Describe("Save index 0 Quick Date Health02"),
              SaveManager::LoadString("Save index 0 Quick Date Health02", ""));
    // The check above only compares two reads with each other, so the key's presence is asked for
    // separately.
    EXPECT_TRUE(prefs->HasKey("Save index 0 Quick Date Health02"));

    Player::SetDateCurrent(Player::DateCurrent().AddDays(29.9));
    EXPECT_FALSE(ItemsController::UseQuick(boost)) << "cooling down";
    Player::SetDateCurrent(Player::DateCurrent().AddDays(0.1));
    ItemsController::SetWork(&Main("Work105", 0), true);  // power 5
    EXPECT_FLOAT_EQ(boost.GetEffectValue(), 20.0F);
    Player::SetMoney(99);
    EXPECT_FALSE(ItemsController::UseQuick(boost)) << "too poor";
    Player::SetMoney(100);
    EXPECT_TRUE(ItemsController::UseQuick(boost));

    boost.effectLevels = {{"from 10", 10, 7.0F}, {"from 20", 20, 9.0F}};
    EXPECT_FLOAT_EQ(boost.GetEffectValue(), 9.0F) << "below every level: the last one";
}

TEST_F(WorkTest, CheatModeSpeedsUpExperienceAndCourses) {
    // The switch is global, so it is turned off again right after the tick to keep it out of later
    // tests. One tick with it on takes the job from 0 to 11 instead of 1 and finishes the course
    // outright.
    RunSwitches::IsCheat = true;
    ItemsController::SetWork(&Main("Work101", 0), true);
    ItemsController::SetStudy(&StudyOf("Study07"), true);
    // A free course can't be dropped for lack of money during the tick.
    StudyOf("Study07").costMonth = 0;
    ItemsController::MonthTick();
    RunSwitches::IsCheat = false;
    EXPECT_EQ(WorkOf("Work101").exp, 11);
    EXPECT_EQ(StudyOf("Study07").exp, Study::EXP_MAX);
    EXPECT_EQ(ItemsController::CurrentStudy1(), nullptr);
}

}  // namespace
}  // namespace ll
