/*
 * Loads the daily reward values from JSON and checks them before handing them out, so that the
 * controller can use waits and day entries without testing them again. The three waits fall back
 * to the defaults in the struct, while moneyK and stat are read without a fallback.
 */
#include "rewards/DailyDesign.h"

#include "engine/data/DesignerData.h"

namespace ll {

namespace {
// The fallback goes through the same check as a value from the file.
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
    // DailyController indexes this list with the day less one, 0 to 6, so a shorter list would
    // fail in the middle of a week.
    if (days.size() != DayCount) file.Fail("days", "needs exactly 7 days, has " + std::to_string(days.size()));
    for (const DataRecord& day : days) {
        DailyDayData data;
        data.parrotDay = day.Bool("parrotDay", false);
        data.moneyK = day.Float("moneyK");
        data.stat = day.Int("stat");
        if (data.moneyK < 0.0F) day.Fail("moneyK", "must not be negative");
        if (data.stat < 0) day.Fail("stat", "must not be negative");
        design.days.push_back(data);
    }
    return design;
}

}  // namespace ll
