/*
 * Works out a month's bill and what becomes of each thing on it, without changing the life itself.
 * MonthBill::Of gathers the costs, and SettleMonth walks them with a running balance kept in the
 * outcome, which Pay and Lose update as they add lines. The order matters, because each payment
 * leaves less for the next: courses first, then basic possessions, then family and pets. When the
 * opening money is below the basic upkeep, the courses and basic possessions all go at once.
 */
#include "catalogue/MonthSettlement.h"

#include "catalogue/Courses.h"
#include "catalogue/Jobs.h"
#include "catalogue/Possessions.h"
#include "platform/Saturating.h"

namespace ll {
namespace {

using Why = MonthOutcome::Why;

void Pay(MonthOutcome& outcome, MonthOutcome::Line line, int64_t cost) {
    line.why = Why::Paid;
    line.paid = cost;
    outcome.money = SaturatingAdd(outcome.money, -cost);
    outcome.lines.push_back(line);
}

void Lose(MonthOutcome& outcome, MonthOutcome::Line line, Why why, int64_t refund) {
    line.why = why;
    outcome.money = SaturatingAdd(outcome.money, refund);
    outcome.lines.push_back(line);
}

// Family and pets are left out, since failing to pay them does not make a life bankrupt.
int64_t BasicUpkeep(const MonthBill& bill) {
    int64_t upkeep = 0;
    for (const MonthBill::Course& course : bill.courses) upkeep += course.study != nullptr ? course.cost : 0;
    for (const MonthBill::Possession& basic : bill.basics) upkeep += basic.item != nullptr ? basic.listed : 0;
    return upkeep;
}

void SettleCourses(const MonthBill& bill, MonthOutcome& outcome) {
    for (int slot = 0; slot < static_cast<int>(bill.courses.size()); ++slot) {
        const MonthBill::Course& course = bill.courses[static_cast<size_t>(slot)];
        if (course.study == nullptr) continue;
        const MonthOutcome::Line line{.course = slot};
        // Tested before the money, so a finished course is handed out even to a life that could
        // not pay for it.
        if (course.finished) {
            Lose(outcome, line, Why::Finished, 0);
        } else if (outcome.money < course.cost) {
            Lose(outcome, line, Why::TooDear, 0);
        } else {
            Pay(outcome, line, course.cost);
        }
    }
}

MonthBill::Possession BillLine(const Possessions& possessions, const Jobs& jobs, ItemType type) {
    const Item* item = possessions.Current(type);
    // Without an item only the type is filled in; the loops over the bill skip such entries.
    if (item == nullptr) return {.type = type};
    const int64_t refund = type == ItemType::Car ? item->Cost() / 2 : 0;
    return {type, item, item->costMonth, Possessions::MonthlyCost(item, jobs), refund};
}

}  // namespace

MonthBill MonthBill::Of(const Possessions& possessions, const Courses& courses, const Jobs& jobs, int64_t money) {
    MonthBill bill;
    bill.money = money;
    for (int slot = 0; slot < Courses::SlotCount; ++slot) {
        if (const Study* study = courses.Current(slot)) {
            // The bill has room for two courses; at() raises rather than writing past them if
            // SlotCount grows.
            bill.courses.at(static_cast<size_t>(slot)) = {study, study->costMonth, study->IsComplited()};
        }
    }
    for (size_t i = 0; i < BasicPossessionTypes.size(); ++i) {
        bill.basics[i] = BillLine(possessions, jobs, BasicPossessionTypes[i]);
    }
    const std::array<ItemType, 3> kept{ItemType::Family, ItemType::Cat, ItemType::Dog};
    for (size_t i = 0; i < kept.size(); ++i) bill.kept[i] = BillLine(possessions, jobs, kept[i]);
    return bill;
}

MonthOutcome SettleMonth(const MonthBill& bill) {
    MonthOutcome outcome;
    outcome.lines.reserve(bill.courses.size() + bill.basics.size() + bill.kept.size());
    outcome.money = bill.money;
    // Money equal to the upkeep is enough: 500 against 500 goes on, 499 is bankrupt.
    outcome.bankrupt = bill.money < BasicUpkeep(bill);
    if (outcome.bankrupt) {
        for (int slot = 0; slot < static_cast<int>(bill.courses.size()); ++slot) {
            if (bill.courses[static_cast<size_t>(slot)].study != nullptr) Lose(outcome, {.course = slot}, Why::Bankrupt, 0);
        }
        for (const MonthBill::Possession& basic : bill.basics) {
            if (basic.item != nullptr) Lose(outcome, {.type = basic.type}, Why::Bankrupt, basic.refund);
        }
    } else {
        SettleCourses(bill, outcome);
        for (const MonthBill::Possession& basic : bill.basics) {
            if (basic.item == nullptr) continue;
            // Can happen even after the bankruptcy test passed, as a premium piece may be charged
            // more than its listed cost. A car's refund joins the balance at once, so it can pay
            // for the lines after it.
            if (outcome.money < basic.charged) {
                Lose(outcome, {.type = basic.type}, Why::TooDear, basic.refund);
            } else {
                Pay(outcome, {.type = basic.type}, basic.charged);
            }
        }
    }
    // Runs after a bankruptcy too, on what is left with refunds. Each is tested alone: with 50
    // left, a family at 80 stays unpaid while a cat at 30 is still paid.
    for (const MonthBill::Possession& kept : bill.kept) {
        if (kept.item == nullptr) continue;
        if (outcome.money >= kept.charged) {
            Pay(outcome, {.type = kept.type}, kept.charged);
        } else {
            Lose(outcome, {.type = kept.type}, Why::LeftUnpaid, 0);
            outcome.keptUnpaid = true;
        }
    }
    return outcome;
}

}  // namespace ll
