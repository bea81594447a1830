#pragma once

namespace ll {

// One day of the week of daily rewards.
struct DailyDayData {
    bool parrotDay = false;  // gives the parrot when the character has none
    float moneyK = 0.0F;     // multiple of the bonus amount paid
    int stat = 0;            // added to both health and mood
};

}  // namespace ll
