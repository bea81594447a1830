#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "foundation/CatalogueTypes.h"

namespace ll {

class Courses;
class Jobs;
class Possessions;
struct Item;
struct Study;

// What the month charges once the salaries are in, read from the life before anything is paid.
struct MonthBill {
    struct Course {
        const Study* study = nullptr;  // none: the slot is empty
        int64_t cost = 0;
        bool finished = false;  // finished before this month: nothing is charged, it is handed out
    };
    struct Possession {
        ItemType type = ItemType::Cloth;
        const Item* item = nullptr;  // none: nothing of the kind is held
        int64_t listed = 0;          // its monthly cost as listed, which the bankruptcy test adds up
        int64_t charged = 0;         // what is taken (a premium cloth or car costs what the job asks for)
        int64_t refund = 0;          // given back when it is lost (half a car's price)
    };

    int64_t money = 0;
    std::array<Course, 2> courses;
    // The basic possessions in their order; they go when unpaid.
    std::array<Possession, BasicPossessionTypes.size()> basics;
    // The family, the cat and the dog; they stay when unpaid.
    std::array<Possession, 3> kept;

    // The bill of what the life holds, with the money it has.
    static MonthBill Of(const Possessions& possessions, const Courses& courses, const Jobs& jobs, int64_t money);
};

// What the month did, line by line in the order it happened.
struct MonthOutcome {
    enum class Why {
        Paid,        // `paid` was taken
        Finished,    // a course already finished is handed out, free
        TooDear,     // the money did not reach: it is gone
        Bankrupt,    // the basic upkeep could not be met: every course and basic possession is gone
        LeftUnpaid,  // the family or a pet stays unpaid
    };
    struct Line {
        int course = -1;  // the slot, for a course
        ItemType type = ItemType::Cloth;
        Why why = Why::Paid;
        int64_t paid = 0;
    };

    std::vector<Line> lines;
    int64_t money = 0;
    bool bankrupt = false;
    bool keptUnpaid = false;
};

// Settles the courses, the basic possessions, the family and the pets against the money. Plain:
// it changes nothing, so the same bill always settles the same way.
MonthOutcome SettleMonth(const MonthBill& bill);

}  // namespace ll
