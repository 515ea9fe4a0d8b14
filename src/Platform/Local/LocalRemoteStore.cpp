#include "Platform/Local/LocalRemoteStore.h"

#include "Engine/Data/Files.h"
#include "Engine/Data/Http.h"
#include "Engine/Data/Resources.h"

namespace Velkor {
namespace {

constexpr const char* CacheFile = "Local/RemoteConfig.json";
/// Far above what the game's keys take. A longer answer is refused, as a malformed one is, and never kept.
constexpr size_t MostBytes = 1 << 20;

bool IsUrl(std::string_view source) {
    return source.starts_with("http://") || source.starts_with("https://");
}

} // namespace

LocalRemoteStore::LocalRemoteStore() {
    if (_options.remoteConfig.empty()) {
        _calendar = *Asset<LocalEventCalendar>(LocalEventCalendar::Path);
        // A value laid over the defaults by hand is the one to see.
        if (!_options.configDefaults.empty())
            try {
                const RemoteValues laid = ReadRemoteValues(_options.configDefaults, MostBytes);
                std::erase_if(_calendar->values, [&](const auto& value) { return laid.contains(value.key); });
            } catch (const std::runtime_error&) {
                // The remote configuration reports it when it reads the same file.
            }
        return;
    }
    try {
        if (const auto cached = Runtime::Get<Files>().Read(CacheFile))
            // Kept as the game writes it, with its records as strings, which can make it a little longer.
            _active = ParseRemoteValues(*cached, CacheFile, 2 * MostBytes);
    } catch (const std::runtime_error& error) {
        Log::Warning("[REMOTE CONFIG] The last fetch cannot be read. {}", error.what());
    }
}

TaskOf<std::optional<std::string>> LocalRemoteStore::FetchAndActivate(RemoteStoreSettings settings) {
    co_await NextFrame();
    const std::string& source = _options.remoteConfig;
    const bool isFresh =
        _lastFetchTime && Time::RealNow() - *_lastFetchTime < settings.minimumFetchIntervalMilliseconds / 1000.0;
    if (source.empty() || isFresh)
        co_return std::nullopt;

    HttpResponse response;
    if (IsUrl(source))
        response = co_await Http::Get(
            source, {.timeoutSeconds = settings.fetchTimeoutMilliseconds / 1000.0f, .maxBytes = MostBytes});
    if (!response.IsSuccess())
        co_return response.error;

    try {
        Activate(IsUrl(source) ? ParseRemoteValues(response.body, "The answer", MostBytes)
                               : ReadRemoteValues(source, MostBytes));
        co_return std::nullopt;
    } catch (const std::runtime_error& error) {
        co_return error.what();
    }
}

void LocalRemoteStore::Activate(RemoteValues values) {
    _active = std::move(values);
    _lastFetchTime = Time::RealNow();
    try {
        Runtime::Get<Files>().Replace(CacheFile, ToJson(_active).ToText());
    } catch (const FileError& error) {
        Log::Warning("[REMOTE CONFIG] The fetch cannot be kept for the next run. {}", error.what());
    }
}

std::optional<std::string> LocalRemoteStore::GetValue(std::string_view key) const {
    if (_calendar)
        return _calendar->Find(key, static_cast<uint64_t>(std::max(Time::UnixNow(), 0.0)));
    const auto found = _active.find(key);
    return found == _active.end() ? std::nullopt : std::optional(found->second);
}

} // namespace Velkor
