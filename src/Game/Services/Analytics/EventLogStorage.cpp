/*
 * Keeps a rolling log of analytics events in memory as finished JSON text and writes it to one
 * file. The first append reads the stored log and formats it again; later ones only add to the
 * list and raise a flag. Saving trims the list to the newest entries, joins the texts and replaces
 * the file through a draft and a rename.
 */
#include "Game/Services/Analytics/EventLogStorage.h"

#include "Engine/Data/Files.h"
#include "Game/Core/Database/FileManager.h"

#include <ctime>

namespace Velkor {

namespace {

/// As "2026-03-01T12:34:56.7890123Z".
std::string FormatUtc(double unixSeconds) {
    // Floor and not a plain cast, so the fraction is not negative before 1970 either: -0.25 splits
    // into -1 and 0.75.
    const double whole = std::floor(unixSeconds);
    const auto seconds = static_cast<std::time_t>(whole);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // The tm fields count years from 1900 and months from 0, hence the additions. The fraction is
    // cut to seven digits: .5 gives 5000000.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                       utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>((unixSeconds - whole) * 1e7));
}

std::string Quoted(const std::string& text) {
    return Json(text).ToText();
}

/// A JSON array of items that are already text, one under the other.
std::string FormatList(const std::vector<std::string>& items, std::string_view indent) {
    std::string text = "[";
    // After the first item the text is longer than its opening bracket, which puts a comma before
    // later items and none before the first.
    for (const std::string& item : items)
        text.append(text.size() > 1 ? ",\n" : "\n").append(indent).append("  ").append(item);
    return items.empty() ? "[]" : text.append("\n").append(indent).append("]");
}

std::string Format(const EventLogEntry& entry) {
    std::vector<std::string> parameters;
    parameters.reserve(entry.parameters.size());
    for (const auto& [key, value] : entry.parameters)
        parameters.push_back(fmt::format(R"({{ "key": {}, "value": {} }})", Quoted(key), Quoted(value)));
    return fmt::format("{{\n      \"firedAtUtc\": {},\n      \"eventKey\": {},\n      \"parameters\": {}\n    }}",
                       Quoted(entry.firedAtUtc), Quoted(entry.eventKey), FormatList(parameters, "      "));
}

} // namespace

std::string EventLogStorage::FilePath() {
    return FileManager::GetFullPath(FileName);
}

EventLogFile EventLogStorage::Load() {
    try {
        return ParseJson<EventLogFile>(FileManager::LoadFromFile(FileName), FileName);
    } catch (const DataError&) {
        return {};
    }
}

void EventLogStorage::Append(std::string_view eventKey, const AnalyticsParameters& parameters) {
    if (!_entries) {
        _entries.emplace();
        // The old log is taken in before the first new entry, or the next save would overwrite it.
        std::ranges::transform(Load().entries, std::back_inserter(*_entries), Format);
    }
    EventLogEntry entry{FormatUtc(Time::UnixNow()), std::string(eventKey), {}};
    for (const AnalyticsParameter& parameter : parameters)
        entry.parameters.push_back({parameter.name, parameter.ValueText()});
    _entries->push_back(Format(entry));
    _hasChanges = true;
}

void EventLogStorage::Clear() {
    // An empty list, not an absent one: with no list the next Append would load the old entries
    // back, and SaveChanges would have nothing to dereference.
    _entries.emplace();
    _hasChanges = true;
}

void EventLogStorage::SaveChanges() {
    // The flag goes up only once _entries holds a list, so the dereference below relies on it. It
    // is lowered before the write, so frames without events stop here.
    if (!std::exchange(_hasChanges, false))
        return;
    // Drops the oldest from the front: of 2003 entries the first 3 go.
    if (_entries->size() > MaxEntries)
        _entries->erase(_entries->begin(), _entries->end() - MaxEntries);
    const std::string text = fmt::format("{{\n  \"entries\": {}\n}}\n", FormatList(*_entries, "  "));
    // Whole, but not synced: the file is large, and losing it with the power costs the player nothing.
    FileManager::Change(FileName, [&](Files& files) {
        const std::string draft = fmt::format("{}.tmp", FileName);
        // A draft left by an interrupted write would otherwise be appended to, giving two
        // documents in one file.
        files.Remove(draft);
        files.Append(draft, text);
        files.Rename(draft, FileName);
    });
}

} // namespace Velkor
