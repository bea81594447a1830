/*
 * Tests the rules for buying, jobs, courses and the monthly bill on plain records. The fixture
 * owns the records, enters them in CatalogueLists and builds Holdings over those lists; a Standing
 * adds the money and, where needed, the ads still missing. PurchaseOutcome judges an item against
 * a Standing, holdings.jobs and holdings.courses answer where a job or course would go, and
 * MonthBill feeds SettleMonth. The tests put items, jobs and courses in place through Assign.
 */
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>

#include "catalogue/Holdings.h"
#include "catalogue/MonthSettlement.h"
#include "catalogue/PurchaseOutcome.h"
#include "catalogue/Standing.h"

namespace ll {
namespace {

using Result = PurchaseOutcome::Result;
using Why = Availability::Why;

// A small catalogue of plain records and the choices over it: no scene, no store, no character.
class HoldingsTest : public ::testing::Test {
protected:
    // Deques, because adding at the end keeps references to earlier elements valid. The lists and
    // the members below hold pointers and references into them.
    std::deque<Item> items;
    std::deque<Work> works;
    std::deque<Study> studies;
    CatalogueLists lists;
    // Declaration order matters here: the record members below call AddItem, AddPremium and
    // AddStudy while they are initialised, so the deques and lists must already exist. The lists
    // are still empty when holdings is built and fill up afterwards.
    Holdings holdings{lists};

    Item &shirt = AddItem(ItemType::Cloth, "shirt", 1, 100, 10), &suit = AddItem(ItemType::Cloth, "suit", 2, 500, 20);
    Item& premiumCloth = AddPremium(ItemType::Cloth, "tailored", 3);
    Item &scooter = AddItem(ItemType::Car, "scooter", 1, 1'000, 50), &sedan = AddItem(ItemType::Car, "sedan", 2, 3'000, 80);
    Item& premiumCar = AddPremium(ItemType::Car, "limousine", 3);
    Item &partner = AddItem(ItemType::Family, "partner", 1, 0, 100), &spouse = AddItem(ItemType::Family, "spouse", 2, 0, 200);
    Item& cat = AddItem(ItemType::Cat, "cat", 1, 0, 30);
    Study &driving = AddStudy("driving", 3, 40), &law = AddStudy("law", 6, 90);

    HoldingsTest() {
        cat.ByAds = true;
        // Main jobs by position: six of the first section, then two of the second.
        for (int i = 0; i < 8; ++i) {
            Work& work = works.emplace_back();
            work.key = "main" + std::to_string(i);
            // Powers run from 1 to 8, so Main(7) is the strongest job and belongs to s2.
            work.power = i + 1;
            work.workSection = i < 6 ? WorkSection::s1 : WorkSection::s2;
            lists.Works.push_back(&work);
        }
        // Side picks its index by this order: s1 first, then s2.
        for (const WorkSection section : {WorkSection::s1, WorkSection::s2}) {
            Work& side = works.emplace_back();
            side.isAdditional = true;
            side.workSection = section;
            lists.WorksAdditional.push_back(&side);
        }
    }

    // ListOf yields a pointer to a member of CatalogueLists, so the item's type decides which list
    // receives it.
    Item& AddItem(ItemType type, const char* key, float power, float cost, int costMonth) {
        Item& item = items.emplace_back();
        item.itemType = type;
        item.key = key;
        item.power = power;
        item.cost = cost;
        item.costMonth = costMonth;
        (lists.*CatalogueLists::ListOf(type)).push_back(&item);
        return item;
    }
    // A premium item has neither price nor upkeep; the flag is what makes a purchase end as an
    // offer.
    Item& AddPremium(ItemType type, const char* key, float power) {
        Item& item = AddItem(type, key, power, 0, 0);
        item.isPremium = true;
        return item;
    }
    // months is the length of the course: it counts as finished once exp reaches startMonth.
    Study& AddStudy(const char* key, int months, int costMonth) {
        Study& study = studies.emplace_back();
        study.key = key;
        study.startMonth = months;
        study.costMonth = costMonth;
        lists.Studies.push_back(&study);
        return study;
    }
    Work& Main(int position) { return *lists.Works.at(static_cast<size_t>(position)); }
    Work& Side(WorkSection section) { return *lists.WorksAdditional.at(section == WorkSection::s1 ? 0 : 1); }

    Standing Life(int64_t money) const { return {.holdings = holdings, .money = money}; }
};

// What the card greys, the purchase refuses with the same reason; what it allows is priced.
TEST_F(HoldingsTest, APurchaseIsPricedOrRefusedForTheCardsReason) {
    struct Case {
        const char* what;
        Item* item;
        int64_t money;
        Item* current;  // made current first
        Result result;
        Why why;
        int64_t amount;  // paid, or missing
    };
    const Case cases[] = {
        {"bought for its price", &shirt, 100, nullptr, Result::Bought, Why::None, 100},
        {"one short", &shirt, 99, nullptr, Result::TooDear, Why::Money, 1},
        {"a rent needs the first month at hand and takes nothing now", &partner, 100, nullptr, Result::Bought, Why::None, 0},
        {"a car before the driving course", &scooter, 1'000'000, nullptr, Result::Refused, Why::Course, 0},
        {"a family two steps up", &spouse, 1'000'000, nullptr, Result::Refused, Why::Possession, 0},
        {"what is held already", &suit, 1'000'000, &suit, Result::Refused, Why::Current, 0},
        {"an offer goes to the store", &premiumCloth, 0, nullptr, Result::Offered, Why::None, 0},
    };
    for (const Case& c : cases) {
        // Sets the current item afresh, often to none, so an earlier case cannot affect this one.
        holdings.possessions.Assign(c.item->itemType, c.current);
        const PurchaseOutcome outcome = PurchaseOutcome::For(*c.item, Life(c.money));
        EXPECT_EQ(outcome.result, c.result) << c.what;
        // Only a refusal carries a reason. An item that is too dear leaves refusal.why at None and
        // reports the gap in missing instead: a price of 100 with 99 at hand gives 1.
        EXPECT_EQ(outcome.refusal.why, c.result == Result::Refused ? c.why : Why::None) << c.what;
        EXPECT_EQ(c.result == Result::TooDear ? outcome.missing : outcome.paid, c.amount) << c.what;
    }
    // Besides the reason, a refusal names the record that would lift it, here a course and below
    // it an item.
    EXPECT_EQ(PurchaseOutcome::For(scooter, Life(1'000'000)).refusal.study, &driving) << "the course that opens cars";
    EXPECT_EQ(PurchaseOutcome::For(spouse, Life(1'000'000)).refusal.item, &partner) << "the step before";
}

TEST_F(HoldingsTest, AnAdGatedPetWaitsForItsAdsWhateverTheMoney) {
    Standing life = Life(1'000'000);
    // The callback gives the number of ads still to watch for a type; the refusal passes that
    // number on as its amount.
    life.adsMissing = [](ItemType type) { return type == ItemType::Cat ? 2 : 0; };
    const PurchaseOutcome waiting = PurchaseOutcome::For(cat, life);
    EXPECT_EQ(waiting.result, Result::Refused);
    EXPECT_EQ(waiting.refusal.why, Why::Ads);
    EXPECT_EQ(waiting.refusal.amount, 2);
    life.adsMissing = [](ItemType) { return 0; };
    EXPECT_EQ(PurchaseOutcome::For(cat, life).result, Result::Bought);
}

TEST_F(HoldingsTest, OnlyAReplacedOrLostCarIsSoldBackForHalfItsPrice) {
    struct Case {
        Item* before;
        ItemType type;
        Item* after;
        std::optional<int64_t> soldBack;
    };
    // The scooter cost 1'000 and brings 500, the sedan 3'000 and brings 1'500. Nothing comes back
    // when no car was held, when the same car is assigned again or when the item is not a car.
    const Case cases[] = {
        {nullptr, ItemType::Car, &scooter, std::nullopt}, {&scooter, ItemType::Car, &sedan, 500},
        {&sedan, ItemType::Car, &sedan, std::nullopt},    {&sedan, ItemType::Car, nullptr, 1'500},
        {&shirt, ItemType::Cloth, &suit, std::nullopt},
    };
    for (const Case& c : cases) {
        // This first Assign only sets the starting item, so its result is ignored.
        holdings.possessions.Assign(c.type, c.before);
        EXPECT_EQ(holdings.possessions.Assign(c.type, c.after), c.soldBack) << (c.after != nullptr ? c.after->key : "none");
        EXPECT_EQ(holdings.possessions.Current(c.type), c.after);
    }
}

TEST_F(HoldingsTest, ASideJobOfAnotherSectionBringsTheBestMainJobWorkedThereAndAMainJobLetsTheSideJobGo) {
    // Main(2) belongs to s1, so a side job of s2 does not fit beside it.
    holdings.jobs.Assign({false, &Main(2)});
    Main(6).exp = 3;
    const Jobs::Moves side = holdings.jobs.MovesFor(Side(WorkSection::s2));
    EXPECT_EQ(side.first.work, &Side(WorkSection::s2));
    EXPECT_TRUE(side.first.isAdditional);
    // The second move has two kinds of nothing: no value means the other job stays, while a value
    // with a null work means it is given up.
    ASSERT_TRUE(side.then.has_value());
    EXPECT_FALSE(side.then->isAdditional);
    // Main(7) is stronger and also of s2, but it was not worked at, so it is passed over.
    EXPECT_EQ(side.then->work, &Main(6)) << "the best main job of s2 ever worked at";

    // An exp of -1 marks a job not worked at, which leaves s2 without a candidate.
    Main(6).exp = -1;
    ASSERT_TRUE(holdings.jobs.MovesFor(Side(WorkSection::s2)).then.has_value());
    EXPECT_EQ(holdings.jobs.MovesFor(Side(WorkSection::s2)).then->work, nullptr) << "none worked there: the main job goes";
    EXPECT_FALSE(holdings.jobs.MovesFor(Side(WorkSection::s1)).then.has_value()) << "same section: the main job stays";

    holdings.jobs.Assign({true, &Side(WorkSection::s1)});
    const Jobs::Moves main = holdings.jobs.MovesFor(Main(7));
    ASSERT_TRUE(main.then.has_value());
    EXPECT_TRUE(main.then->isAdditional);
    EXPECT_EQ(main.then->work, nullptr);
    // Main(4) is of s1 like the side job now held, so both can be kept.
    EXPECT_FALSE(holdings.jobs.MovesFor(Main(4)).then.has_value());

    // Main(7) has power 8 and Main(1) power 2. MaxPower must stay at 8 after the step down.
    holdings.jobs.Assign({false, &Main(7)});
    holdings.jobs.Assign({false, &Main(1)});
    EXPECT_EQ(holdings.jobs.MaxPower(), Main(7).power) << "the best main job held stays the best";
}

TEST_F(HoldingsTest, ACourseTakesTheFirstFreeSlotAndNeverBothSlots) {
    EXPECT_EQ(holdings.courses.SlotFor(law), 0);
    holdings.courses.Assign(0, &law);
    // Slot 1 is still free, but a course that already has a slot gets no second one.
    EXPECT_EQ(holdings.courses.SlotFor(law), -1) << "charged twice a month otherwise";
    EXPECT_EQ(holdings.courses.SlotFor(driving), 1);
    holdings.courses.Assign(1, &driving);
    Study& third = AddStudy("art", 2, 10);
    // The same -1 also means that both slots are taken.
    EXPECT_EQ(holdings.courses.SlotFor(third), -1);
    holdings.courses.Assign(0, nullptr);
    EXPECT_EQ(holdings.courses.SlotFor(third), 0);
}

// The month's bill read from plain holdings, then settled: no scene anywhere.
TEST_F(HoldingsTest, TheMonthsBillChargesAPremiumCarWhatTheJobsCarCostsAndHandsOutAFinishedCourse) {
    Work& job = Main(0);
    job.requirement.hasRequirement = true;
    job.requirement.neededCar = &sedan;
    holdings.jobs.Assign({false, &job});
    holdings.possessions.Assign(ItemType::Car, &premiumCar);
    holdings.possessions.Assign(ItemType::Cloth, &shirt);
    holdings.courses.Assign(0, &driving);
    // Driving is finished at 3 of 3 months, so its 40 is missing from the sum below, while law at
    // 0 months still costs 90.
    driving.exp = driving.startMonth;
    holdings.courses.Assign(1, &law);
    law.exp = 0;

    const MonthBill bill = MonthBill::Of(holdings.possessions, holdings.courses, holdings.jobs, 1'000);
    EXPECT_TRUE(bill.courses[0].finished);
    EXPECT_EQ(bill.courses[1].cost, law.costMonth);
    EXPECT_EQ(bill.basics[0].charged, shirt.costMonth);
    // basics[0] is the cloth and basics[1] the car. listed and charged differ when a premium car
    // stands in for the one the job requires.
    EXPECT_EQ(bill.basics[1].listed, 0) << "the premium car's own upkeep";
    EXPECT_EQ(bill.basics[1].charged, sedan.costMonth) << "what the job's car would cost";
    EXPECT_EQ(bill.basics[2].item, nullptr);

    const MonthOutcome outcome = SettleMonth(bill);
    EXPECT_FALSE(outcome.bankrupt);
    // In numbers: 1'000 - 90 - 10 - 80 = 820.
    EXPECT_EQ(outcome.money, 1'000 - law.costMonth - shirt.costMonth - sedan.costMonth);
}

}  // namespace
}  // namespace ll
