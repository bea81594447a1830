/*
 * Fills one life's daily-reward state from JSON, reading both fields through one reader.
 */
#include "saves/DailySaveData.h"

namespace ll {

DailySaveData DailySaveData::FromJson(const RecordJson& json) {
    DailySaveData data;
    const record::RecordReader read(json);
    read("day", data.day)("nextDate", data.nextDate);
    return data;
}

}  // namespace ll
