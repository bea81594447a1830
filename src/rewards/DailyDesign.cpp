/*
 * Builds the week of daily rewards from its data file and stops at the first value out of range,
 * so that the controller can use the numbers without checking them again. The days keep the order
 * they have in the file.
 */
#include "rewards/DailyDesign.h"

#include "engine/data/DesignerData.h"

namespace ll {

namespace {
constexpr float kMostMoneyK = 100.0F;
constexpr int kMostStat = 100;

// The default already in the design serves as the fallback; 0 is refused as well as negative
// numbers.
int PositiveSeconds(const DataRecord& record, const std::string& field, int fallback) {
    const int seconds = record.Int(field, fallback);
    if (seconds <= 0) record.Fail(field, "must be above 0 seconds");
    return seconds;
}
}  // namespace

DailyDesign DailyDesign::Load() {
    const DataRecord file = DataRecord::LoadFile("data/daily.json");
    DailyDesign design;
    design.addSecond = PositiveSeconds(file, "addSecond", design.addSecond);
    design.addSecondAtStart = PositiveSeconds(file, "addSecondAtStart", design.addSecondAtStart);
    design.secondIfCheat = PositiveSeconds(file, "secondIfCheat", design.secondIfCheat);
    design.parrotItem = file.String("parrotItem");
    const std::vector<DataRecord> days = file.Objects("days");
    // DailyController looks up day 1 at index 0 and day 7 at index 6, so a shorter list would
    // break its lookup.
    if (days.size() != DayCount) file.Fail("days", "needs exactly 7 days, has " + std::to_string(days.size()));
    for (const DataRecord& day : days) {
        DailyDayData data;
        data.parrotDay = day.Bool("parrotDay", false);
        // A day pays a multiple of the ad's bonus amount; a hundred of them is already past any week's worth.
        data.moneyK = day.FloatWithin("moneyK", 0.0F, kMostMoneyK);
        data.stat = day.Int("stat");
        if (data.stat < 0 || data.stat > kMostStat)
            day.Fail("stat", "must be 0 to " + std::to_string(kMostStat) + ", a full bar");
        design.days.push_back(data);
    }
    return design;
}

}  // namespace ll
