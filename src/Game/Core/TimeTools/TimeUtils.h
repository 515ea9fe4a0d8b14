#pragma once

#include "Engine/Core/Standard.h"

/// Saved times are whole seconds since the Unix epoch, and durations are whole seconds.
namespace Velkor::TimeUtils {

uint64_t GetCurrentTime();

constexpr uint64_t Minutes(uint64_t minutes) {
    return minutes * 60;
}

constexpr uint64_t Hours(uint64_t hours) {
    return hours * 3600;
}

/// Rounded to the nearest second; 0 for a negative duration.
uint64_t HoursToEpoch(float hours);
uint64_t MinutesToEpoch(float minutes);

/// Midnight, UTC, of the day that is `days` after that of `start`.
uint64_t GetDayOffset(uint64_t start, int days);
/// The daily reset: 06:00 local time on the day after the UTC date, or a day later where that has already passed.
uint64_t GetNextDayMorning();
/// The next 00:00, 06:00, 12:00 or 18:00 in local time.
uint64_t GetNext6thHour();

/// The two largest units, as in "1d 1h" and "1m 1s". A minute exactly is "60s".
std::string FormatEpoch(uint64_t seconds);

} // namespace Velkor::TimeUtils

namespace Velkor {

/// A duration as a clock would show it.
struct TimeParts {
    constexpr explicit TimeParts(uint64_t total)
        : days(total / 86400), hours(total / 3600 % 24), minutes(total / 60 % 60), seconds(total % 60) {}

    uint64_t days, hours, minutes, seconds;
};

} // namespace Velkor
