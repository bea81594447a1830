#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/Item.h"
#include "catalogue/MonthSettlement.h"
#include "catalogue/Study.h"

namespace ll {
namespace {

using Why = MonthOutcome::Why;

// The month's bill on plain records: no scene, no store, no character.
class MonthSettlementTest : public ::testing::Test {
protected:
    Study english, law;
    Item cloth, car, home, food, family, cat;

    MonthBill Bill(int64_t money) {
        MonthBill bill;
        bill.money = money;
        bill.courses = {{{&english, 100, false}, {&law, 200, false}}};
        bill.basics = {{{ItemType::Cloth, &cloth, 10, 10, 0},
                        {ItemType::Car, &car, 50, 50, 400},
                        {ItemType::Home, &home, 300, 300, 0},
                        {ItemType::Food, &food, 40, 40, 0}}};
        bill.kept = {{{ItemType::Family, &family, 500, 500, 0}, {ItemType::Cat, &cat, 20, 20, 0}, {.type = ItemType::Dog}}};
        return bill;
    }
    // One letter a line, in order: P paid, F finished, D too dear, B bankrupt, U left unpaid.
    static std::string Story(const MonthOutcome& outcome) {
        std::string story;
        for (const MonthOutcome::Line& line : outcome.lines) story += "PFDBU"[static_cast<int>(line.why)];
        return story;
    }
};

TEST_F(MonthSettlementTest, MoneyEnoughForAllPaysEveryLineInOrder) {
    const MonthOutcome outcome = SettleMonth(Bill(10'000));
    EXPECT_EQ(Story(outcome), "PPPPPPPP");
    EXPECT_EQ(outcome.money, 10'000 - 100 - 200 - 10 - 50 - 300 - 40 - 500 - 20);
    EXPECT_FALSE(outcome.bankrupt);
    EXPECT_FALSE(outcome.keptUnpaid);
    EXPECT_EQ(outcome.lines[1].course, 1);
    EXPECT_EQ(outcome.lines[3].type, ItemType::Car);
}

TEST_F(MonthSettlementTest, BelowTheBasicUpkeepEveryCourseAndBasicGoesAndTheCarIsSoldBack) {
    // Upkeep 700: courses 300, basics 400. The car's 400 back pays the family and the cat.
    const MonthOutcome outcome = SettleMonth(Bill(699));
    EXPECT_TRUE(outcome.bankrupt);
    EXPECT_EQ(Story(outcome), "BBBBBBPP");
    EXPECT_EQ(outcome.money, 699 + 400 - 500 - 20);
}

TEST_F(MonthSettlementTest, TheFamilyLeftUnpaidStaysAndACheaperPetIsStillPaid) {
    const MonthOutcome outcome = SettleMonth(Bill(700 + 499));
    EXPECT_EQ(Story(outcome), "PPPPPPUP");
    EXPECT_TRUE(outcome.keptUnpaid);
    EXPECT_EQ(outcome.money, 499 - 20);
}

TEST_F(MonthSettlementTest, AFinishedCourseIsHandedOutFreeAndAPremiumCarDearerThanListedGoes) {
    MonthBill bill = Bill(720);
    bill.courses[0].finished = true;
    bill.basics[1].charged = 600;  // premium: what the job's car would cost
    const MonthOutcome outcome = SettleMonth(bill);
    EXPECT_EQ(Story(outcome), "FPPDPPPP");
    // 720 - 200 - 10 = 510 < 600: the car goes, and its 400 back pays the rest.
    EXPECT_EQ(outcome.money, 720 - 200 - 10 + 400 - 300 - 40 - 500 - 20);
}

TEST_F(MonthSettlementTest, EmptySlotsAndKindsChargeNothing) {
    MonthBill bill;
    bill.money = 5;
    bill.basics[2] = {.type = ItemType::Home};
    const MonthOutcome outcome = SettleMonth(bill);
    EXPECT_TRUE(outcome.lines.empty());
    EXPECT_EQ(outcome.money, 5);
    EXPECT_FALSE(outcome.bankrupt);
}

}  // namespace
}  // namespace ll
