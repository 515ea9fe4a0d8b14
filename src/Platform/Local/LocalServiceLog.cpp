/*
 * Stamps a line and queues it; the appender then writes it, and swaps files when one is full. A
 * failure waits under the mutex until a later call picks it up, and only the first is reported.
 */
#include "Platform/Local/LocalServiceLog.h"

#include "Engine/Data/Files.h"

namespace Velkor {

void LocalServiceLog::Append(std::string_view service, std::string text) {
    std::ranges::replace(text, '\n', ' ');
    std::string line = fmt::format("{:.0f} {}: {}\n", std::floor(Time::UnixNow()), service, text);
    // A haptic tick with every frame's deaths would otherwise wait for the disk in the frame.
    Files& files = Runtime::Get<Files>();
    files.Later([&files, appender = _appender, line = std::move(line)] { appender->Append(files, line); });
    if (const std::optional<std::string> failure = _appender->TakeFailure())
        Log::Warning("Calls to the local services go unlogged: {}", *failure);
}

void LocalServiceLog::Appender::Append(Files& files, std::string_view line) {
    try {
        // The size is taken out until the write succeeds, so after a failure the next line
        // measures the file again.
        size_t size = _size ? *std::exchange(_size, {}) : files.Read(FileName).value_or("").size();
        // At 262000 bytes, a line of 200 would pass 262144, so the file is renamed first. An empty
        // file takes a line of any length.
        if (size > 0 && size + line.size() > MaxBytes) {
            files.Rename(FileName, OlderFileName);
            size = 0;
        }
        files.Append(FileName, line);
        _size = size + line.size();
    } catch (const FileError& error) {
        const std::scoped_lock lock(_mutex);
        if (!std::exchange(_hasFailed, true))
            _failure = error.what();
    }
}

std::optional<std::string> LocalServiceLog::Appender::TakeFailure() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_failure, {});
}

} // namespace Velkor
