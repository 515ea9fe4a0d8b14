#pragma once

#include "Engine/Data/Codecs.h"
#include "Engine/Inject/Inject.h"
#include "Platform/AppAnalytics.h"

namespace Velkor {

struct EventLogParameter {
    std::string key;
    std::string value;
    FIELDS(key, value)
};

struct EventLogEntry {
    std::string firedAtUtc;
    std::string eventKey;
    std::vector<EventLogParameter> parameters;
    FIELDS(firedAtUtc, eventKey, parameters)
};

struct EventLogFile {
    /// The oldest first.
    std::vector<EventLogEntry> entries;
    FIELDS(entries)
};

/// The latest analytics events, as plain JSON in the data folder. The file is parsed once a run, and written at the
/// end of each frame that had events.
class EventLogStorage : public Service {
public:
    static constexpr std::string_view FileName = "AnalyticsEventLogs.json";
    static constexpr size_t MaxEntries = 2000;

    static std::string FilePath();
    /// What is on disk; empty when that is missing or malformed.
    static EventLogFile Load();

    void Append(std::string_view eventKey, const AnalyticsParameters& parameters);
    void Clear();

private:
    void LateTick() override { SaveChanges(); }
    void Dispose() override { SaveChanges(); }
    void SaveChanges();

    /// Each entry as it stands in the file. Nothing until the first event.
    std::optional<std::vector<std::string>> _entries;
    bool _hasChanges = false;
};

} // namespace Velkor
