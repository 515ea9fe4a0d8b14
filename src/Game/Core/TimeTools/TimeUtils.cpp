/*
 * Does calendar and duration arithmetic on whole Unix seconds. Float durations are rounded and
 * capped, and local reset times are found by shifting with the UTC offset.
 */
#include "Game/Core/TimeTools/TimeUtils.h"

#include "Engine/Core/Clock.h"

namespace Velkor::TimeUtils {
namespace {

constexpr int64_t Day = Hours(24);
constexpr int64_t SixHours = Hours(6);

// The comparison also turns NaN into 0, and the cap of 2147483647 keeps the cast in range for huge
// or infinite input.
uint64_t ToWholeSeconds(float seconds) {
    constexpr double Longest = std::numeric_limits<int32_t>::max();
    return seconds > 0 ? static_cast<uint64_t>(std::min<double>(std::nearbyint(seconds), Longest)) : 0;
}

} // namespace

uint64_t GetCurrentTime() {
    return static_cast<uint64_t>(std::max(Time::UnixNow(), 0.0));
}

uint64_t HoursToEpoch(float hours) {
    return ToWholeSeconds(hours * 3600);
}

uint64_t MinutesToEpoch(float minutes) {
    return ToWholeSeconds(minutes * 60);
}

uint64_t GetDayOffset(uint64_t start, int days) {
    // The sum is signed so that negative `days` can't wrap around; a day before 1970 becomes 0.
    return static_cast<uint64_t>(std::max<int64_t>(static_cast<int64_t>(start / Day) + days, 0)) * Day;
}

uint64_t GetNextDayMorning() {
    const auto now = static_cast<int64_t>(GetCurrentTime());
    // At UTC+2 and 10:00 UTC this is the next UTC midnight plus six hours less two, so 04:00 UTC
    // or 06:00 local.
    int64_t morning = now / Day * Day + Day + SixHours - Time::UtcOffsetAt(now);
    // Far east of Greenwich that morning is over before the UTC date changes.
    while (morning <= now)
        morning += Day;
    return morning;
}

uint64_t GetNext6thHour() {
    const auto now = static_cast<int64_t>(GetCurrentTime());
    const int offset = Time::UtcOffsetAt(now);
    // The clocks may change between now and then.
    const auto toUnix = [offset](int64_t local) { return local - Time::UtcOffsetAt(local - offset); };
    // At 13:20 local the division goes down to 12:00 and the added step gives 18:00.
    const int64_t local = (now + offset) / SixHours * SixHours + SixHours;
    return toUnix(local) > now ? toUnix(local) : toUnix(local + SixHours);
}

std::string FormatEpoch(uint64_t seconds) {
    const TimeParts parts(seconds);
    if (parts.days > 0)
        return fmt::format("{}d {}h", parts.days, parts.hours);
    if (parts.hours > 0)
        return fmt::format("{}h {}m", parts.hours, parts.minutes);
    if (seconds > 60)
        return fmt::format("{}m {}s", parts.minutes, parts.seconds);
    return fmt::format("{}s", seconds);
}

} // namespace Velkor::TimeUtils
