#pragma once
#include <optional>

#include "foundation/Date.h"
#include "foundation/SaveDataJson.h"

namespace ll {

// The daily-reward state of one life of the earlier save format.
struct DailySaveData {
    int day = 0;
    Date nextDate{DateTime::Min()};

    // nextDate as a date, or nullopt when its fields form none.
    std::optional<DateTime> nextDateTime() const { return nextDate.ToDateTime(); }

    static DailySaveData FromJson(const RecordJson& json);
};

}  // namespace ll
