#include "Platform/Local/LocalEventCalendar.h"

#include "Engine/Core/NumberFormat.h"
#include "Engine/Data/Resources.h"

namespace Velkor {

std::optional<std::string> LocalEventCalendar::Find(std::string_view key, uint64_t now) const {
    const auto scheduled = std::ranges::find(values, key, &ScheduledRemoteValue::key);
    if (scheduled == values.end() || scheduled->everyDays <= 0)
        return std::nullopt;

    // A run stays served after it ends, so that its players see how it went, until the next is a lead away.
    const uint64_t period = static_cast<uint64_t>(scheduled->everyDays) * 86400;
    const uint64_t shifted = now + static_cast<uint64_t>(std::max(scheduled->leadSeconds, 0));
    const uint64_t run = shifted < scheduled->firstStart ? 0 : (shifted - scheduled->firstStart) / period;

    Json record = scheduled->record;
    record[scheduled->startMember] = scheduled->firstStart + run * period;
    record[scheduled->idMember] = FormatText(scheduled->idFormat, run + 1);
    return record.ToText();
}

REGISTER_ASSET(LocalEventCalendar, LocalEventCalendar::Path)

} // namespace Velkor
