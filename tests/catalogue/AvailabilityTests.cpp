/*
 * Asks Availability::Of about boosts, jobs, possessions and courses, and checks which single
 * reason it gives when several could apply. Each test sets the player's money and choices, asks,
 * removes the obstacle named and asks again, so its steps build on one another and cannot be
 * reordered. Next to the reason, the answer carries what goes with it: an amount of money, days or
 * months, or the item, job or course that is wanted.
 */
#include <gtest/gtest.h>

#include "CatalogueFixture.h"
#include "catalogue/Availability.h"

namespace ll {
namespace {

using Why = Availability::Why;

class AvailabilityTest : public testing::CatalogueTest {};

TEST_F(AvailabilityTest, AQuickBoostNamesTheFirstJobGoodEnoughThenItsPriceThenItsWait) {
    Quick& vitamins = QuickOf("Health02");
    Player::SetMoney(46'000);
    const Availability noJob = Availability::Of(vitamins);
    EXPECT_EQ(noJob.why, Why::Job);
    ASSERT_NE(noJob.work, nullptr);
    EXPECT_GE(noJob.work->power, vitamins.minWork);
    // Together with the line above this pins the lowest fitting level. With minWork 3, a job of
    // power 3 passes, and one of power 4 fails because 3 is not below 3.
    EXPECT_LT(noJob.work->power - 1, vitamins.minWork) << "the first job of that level, not a later one";

    Work& job = PlainWork(noJob.work->CommonKey());
    ItemsController::SetWork(&job, false);
    // One short of the price, hence the amount of 1 expected below.
    Player::SetMoney(vitamins.cost - 1);
    const Availability dear = Availability::Of(vitamins);
    EXPECT_EQ(dear.why, Why::Money);
    EXPECT_EQ(dear.amount, 1);

    Player::SetMoney(46'000);
    EXPECT_TRUE(Availability::Of(vitamins).Usable());
    // This use starts the cooldown that the next answer reports, so it has to succeed, and the
    // money must be topped up before it.
    ASSERT_TRUE(ItemsController::UseQuick(vitamins));
    const Availability waiting = Availability::Of(vitamins);
    EXPECT_EQ(waiting.why, Why::Cooldown);
    // Straight after use, a cooldown of 3 is reported as 4.
    EXPECT_EQ(waiting.amount, vitamins.cooldown + 1) << "the whole days left and the one under way, as the card counts";
}

TEST_F(AvailabilityTest, AJobNamesWhatItLacksInThePanelsOrder) {
    Work& job = WorkOf("Work102");
    Player::SetMoney(1'000'000);
    const Availability first = Availability::Of(job);
    EXPECT_EQ(first.why, Why::Possession) << "clothes come first";
    EXPECT_EQ(first.item, job.requirement.neededCloth);

    // All three are given at once, so only the place of clothes at the front and of months after
    // the possessions is tested, not the order of home and food.
    for (Item* item : {job.requirement.neededCloth, job.requirement.neededHome, job.requirement.neededFood}) {
        ItemsController::SetItem(item, false);
    }
    const Availability months = Availability::Of(job);
    EXPECT_EQ(months.why, Why::JobMonths);
    EXPECT_EQ(months.work, job.requirement.neededWork);
    EXPECT_EQ(months.amount, job.requirement.neededWorkExp) << "never worked: every month is still ahead";

    // With 12 months needed and 11 worked, one is left.
    job.requirement.neededWork->exp = job.requirement.neededWorkExp - 1;
    EXPECT_EQ(Availability::Of(job).amount, 1);
    job.requirement.neededWork->exp = job.requirement.neededWorkExp;
    EXPECT_TRUE(Availability::Of(job).Usable());
    ItemsController::SetWork(&job, false);
    EXPECT_EQ(Availability::Of(job).why, Why::Current);
    EXPECT_EQ(Availability::Of(*job.requirement.neededWork).why, Why::Behind);
}

TEST_F(AvailabilityTest, APossessionSaysWhatItNeedsBeforeWhatItCosts) {
    struct Case {
        std::string key;
        int64_t money;
        Why why;
        int64_t amount;
    };
    Item& scooter = *Items().Cars.front();
    Item& shirt = *Items().Clothes.front();
    // A possession needs the larger of its price and its monthly cost in hand: with 200 and 300
    // that is 300, so 290 falls 10 short and exactly 300 is enough. The scooter has ample money
    // and still answers with the course.
    const Case cases[] = {
        {scooter.CommonKey(), 1'000'000, Why::Course, 0},
        {shirt.CommonKey(), std::max(shirt.Cost(), shirt.costMonth) - 10, Why::Money, 10},
        {shirt.CommonKey(), std::max(shirt.Cost(), shirt.costMonth), Why::None, 0},
    };
    for (const Case& c : cases) {
        Player::SetMoney(c.money);
        const Availability answer = Availability::Of(ItemOf(c.key));
        EXPECT_EQ(answer.why, c.why) << c.key << " with " << c.money;
        // The amounts of 0 in the other rows are fillers and are not compared.
        if (c.why == Why::Money) {
            EXPECT_EQ(answer.amount, c.amount) << c.key;
        }
    }
    EXPECT_EQ(Availability::Of(scooter).study, Items().Studies.front());

    // A family grows a step at a time: the second asks for the first.
    Player::SetMoney(1'000'000);
    const Availability family = Availability::Of(*Items().Families.at(1));
    EXPECT_EQ(family.why, Why::Possession);
    EXPECT_EQ(family.item, Items().Families.at(0));
}

TEST_F(AvailabilityTest, ACourseWaitsForItsCourseAndForAFreeSlot) {
    Player::SetMoney(1'000'000);
    Study* needing = nullptr;
    for (Study* study : Items().Studies) {
        // There is no break, so the last course that needs another one is used.
        if (study->neededStudy != nullptr) needing = study;
    }
    ASSERT_NE(needing, nullptr) << "the designers' courses build on each other";
    const Availability answer = Availability::Of(*needing);
    EXPECT_EQ(answer.why, Why::Course);
    EXPECT_EQ(answer.study, needing->neededStudy);

    ItemsController::SetStudy(Items().Studies.at(0), false);
    ItemsController::SetStudy(Items().Studies.at(1), false);
    Study& third = StudyOf("Study04");
    // If this course needed another, that reason could hide the lack of a slot.
    ASSERT_EQ(third.neededStudy, nullptr);
    EXPECT_EQ(Availability::Of(third).why, Why::Slots) << "a third course cannot start";
    EXPECT_EQ(Availability::Of(*Items().Studies.at(0)).why, Why::Current);
}

}  // namespace
}  // namespace ll
