/*
 * Splits one reading of the system clock into local calendar fields plus milliseconds, and
 * supplies that clock as the facade's fallback.
 */
#include "platform/DeviceClock.h"

#include <chrono>
#include <ctime>

namespace ll {
DateTime SystemClock::Now() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    return DateTime::Make(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                          static_cast<int>(ms));
}

std::unique_ptr<DeviceClock> Clock::Fallback() { return std::make_unique<SystemClock>(); }

}  // namespace ll
