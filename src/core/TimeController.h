#pragma once
#include <algorithm>
#include "engine/Event.h"
#include "engine/Singleton.h"
#include "monetisation/GameClock.h"
#include "platform/DateTime.h"

namespace ll {

// The game clock: turns real seconds into game hours, announces new days and months, greets
// the character's 21st birthday and ends a life at its maximum age.
class TimeController : public Singleton<TimeController>, public StoppableClock {
public:
    static constexpr const char* TypeName = "TimeController";

    static inline Event<> TimeChanged;
    static inline Event<> DayChanged;
    static inline Event<> MonthChanged;
    // The date, the age or the years left may read differently: at a new day, when the clock
    // starts again, and when the maximum age changes.
    static inline Event<> DateRefreshed;

    // The range of real seconds a game day may last: shorter runs a life by in moments and makes the date
    // arithmetic meaningless; longer than a real day, the game stands still.
    static constexpr float ShortestDay = 0.01F;
    static constexpr float LongestDay = 86'400.0F;
    // Real seconds per game day; halved while the cheat switch is on.
    float SecondForDay() const;
    // Within ShortestDay … LongestDay; the tuning file and the console check that before they set it.
    void SetSecondForDay(float seconds) { secondForDay_ = std::clamp(seconds, ShortestDay, LongestDay); }

    void ClickPause();
    static void SetPause(bool isActive);
    static void SetWarning(bool isActive);
    static void SetSettings(bool isActive);
    static void SetGameOver(bool isGameOver);
    static int GetYear();
    bool isStoped() const override { return stopped_; }
    bool IsPaused() const { return pause_; }
    // Weighs the age against the maximum: greets the 21st birthday, ends the life at the maximum.
    void RefreshAge();

protected:
    void OnEnabled() override;
    void Start() override;
    void Update() override;

private:
    void Check();

    float secondForDay_ = 0.5F;
    bool pause_ = false;
    bool warning_ = false;
    bool settings_ = false;
    bool gameOver_ = false;
    bool adShowing_ = false;
    bool stopped_ = false;
    // The age at the last refresh while the life had an end; -1 before the first.
    int lastAge_ = -1;
    GameClock::Lease lease_;
};

}  // namespace ll
