#include "Platform/Local/LocalServiceLog.h"

#include "Engine/Data/Files.h"

namespace Velkor {

void LocalServiceLog::Append(std::string_view service, std::string text) {
    std::ranges::replace(text, '\n', ' ');
    const std::string line = fmt::format("{:.0f} {}: {}\n", std::floor(Time::UnixNow()), service, text);
    try {
        Files& files = Runtime::Get<Files>();
        size_t size = _size ? *std::exchange(_size, {}) : files.Read(FileName).value_or("").size();
        if (size > 0 && size + line.size() > MaxBytes) {
            files.Rename(FileName, OlderFileName);
            size = 0;
        }
        files.Append(FileName, line);
        _size = size + line.size();
    } catch (const FileError& error) {
        if (!std::exchange(_hasWarned, true))
            Log::Warning("Calls to the local services go unlogged: {}", error.what());
    }
}

} // namespace Velkor
