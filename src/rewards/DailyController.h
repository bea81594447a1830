#pragma once
#include <cstdint>
#include <string>

#include "engine/Event.h"
#include "engine/Singleton.h"
#include "platform/DateTime.h"
#include "rewards/DailyDesign.h"

namespace ll {

// The week of daily rewards of a life, counted on the device clock. The first reward is ready one wait
// after the life's first start, each later one a wait after the one before was collected; a missed day only
// postpones the rest. After the seventh the feature ends for that life.
class DailyController : public Singleton<DailyController> {
public:
    static constexpr const char* TypeName = "DailyController";

    // The designer values are read at once: the panel lays out its tiles while the scene is built.
    DailyController() : design_(DailyDesign::Load()) {}

    // Day or its ready time changed: a start, a collection, a clamp.
    static inline Event<> Changed;
    // The once-a-second check ran; countdowns refresh on it.
    static inline Event<> StatusChecked;
    // A day's reward was paid (its index, counted from 0).
    static inline Event<int> Collected;

    // 1 to 7 while running, above 7 once finished. Setting either value stores it at once.
    static int Day() { return day_; }
    static void SetDay(int day);
    static DateTime NextDateTime() { return nextDateTime_; }
    static void SetNextDateTime(const DateTime& next);

    // Strictly later than the stored time: a reward collected at 10:00:00 is ready again after 10:00:00.
    static bool IsReady();
    static bool IsFinished() { return day_ > DailyDesign::DayCount; }
    static TimeSpan TimeLeft();
    // Hours of the day, minutes and seconds, two digits each.
    static std::string Countdown(TimeSpan left);
    // The character owns a parrot.
    static bool IsParrot();

    const DailyDesign& Design() const { return design_; }
    // The money of a day (index from 0): its multiple of today's bonus amount, truncated.
    int64_t MoneyOf(int dayIndex) const;

    // Pays the current day when it is ready; false (and nothing paid) otherwise.
    bool Get();
    // Re-applies the clamp and tells the views; run once per real second.
    void CheckStatus();

protected:
    void OnEnabled() override;

private:
    Sequence CheckLoop();
    int WaitSeconds(bool atStart) const;
    // A wait can never be longer than one full wait: a device clock moved back is cut short.
    void ClampNextDate();
    void ScheduleReminder() const;

    static inline int day_ = 0;
    static inline DateTime nextDateTime_;
    DailyDesign design_;
};

}  // namespace ll
