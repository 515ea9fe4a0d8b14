#pragma once

#include "Engine/Data/Codecs.h"

namespace Velkor {

/// A remote value that the live service would schedule: the same record, run after run, every so many days.
struct ScheduledRemoteValue {
    std::string key;
    /// The first run's start, in Unix seconds.
    uint64_t firstStart = 0;
    int everyDays = 14;
    /// How long before its start a run is served in place of the one before.
    int leadSeconds = 86400;
    /// The member that takes the run's start, and the one that takes its id: `idFormat` with the run's number.
    std::string startMember = "start_date";
    std::string idMember = "event_id";
    std::string idFormat = "run_{0}";
    Json record;
    FIELDS(key, firstStart, everyDays, leadSeconds, startMember, idMember, idFormat, record)
};

/// What the desktop game is served when it is launched without a remote configuration, so that its live events come
/// round by the calendar as they would online.
struct LocalEventCalendar {
    static constexpr const char* Path = "Settings/LocalEventCalendar";

    std::vector<ScheduledRemoteValue> values;
    FIELDS(values)

    /// The run that is on, or that is about to start, at that moment; nothing for a key that is not scheduled.
    std::optional<std::string> Find(std::string_view key, uint64_t now) const;
};

} // namespace Velkor
