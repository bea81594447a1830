#pragma once
#include <string>
#include <vector>

#include "rewards/DailyDayData.h"

namespace ll {

// The designer values of the daily rewards, from data/daily.json.
struct DailyDesign {
    static constexpr int DayCount = 7;

    std::vector<DailyDayData> days;  // exactly DayCount, in order
    std::string parrotItem;          // common key of the parrot given on a parrot day
    int addSecond = 86400;           // wait after a collected reward
    int addSecondAtStart = 86400;    // wait before a life's first reward
    int secondIfCheat = 2;           // the wait of both kinds while the cheat switch is on

    // Reads and checks the file; a fault raises DataError naming the file, the record and the field.
    static DailyDesign Load();
};

}  // namespace ll
